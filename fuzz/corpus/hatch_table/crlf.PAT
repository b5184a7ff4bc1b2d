  notes before the first pattern
*DASH,Dashed lines
1.0,0.0
0,0,0,0,0,0,3.175,3.175,-1.5875

*NONE
1.0,0
