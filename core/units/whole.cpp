// The whole core as one unit, for a build of one job: one compiler process,
// which parses the shared headers once.
#include "reader.cpp"
#include "macros.cpp"
