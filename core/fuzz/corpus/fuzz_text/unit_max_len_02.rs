"a\
   b"