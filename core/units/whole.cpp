// The whole core as one unit, for a build of one job: one compiler process,
// which parses the shared headers once.
#include "macros.cpp"
#include "reader.cpp"
