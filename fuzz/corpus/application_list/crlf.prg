A
B prog
