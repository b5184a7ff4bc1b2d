*ANSI31,Iron, brick and stone masonry: lines at 45 degrees
1.0,0.0
0,0,45,0,0,0,3.175
*ANSI32,Steel: paired lines at 45 degrees
1.0,0.0
0,0,45,0,0,0,9.525
0,0,45,4.49,0,0,9.525
*ANSI37,Lead, zinc and plastics: crossed lines at 45 degrees
1.0,0.0
0,0,45,0,0,0,3.175
0,0,135,0,0,0,3.175
*BRICK,Brick courses with staggered joints
1.0,0.0
0,0,0,0,0,0,6.35
0,0,90,0,0,0,12.7,6.35,-6.35
*CONCRETE,Concrete: dashed lines at 45 degrees
1.0,0.0
0,0,45,0,0,0,5.0,3.0,-1.5
0,0,45,2.5,0,0,5.0,0.5,-4.0
*DASH,Dashed lines
1.0,0.0
0,0,0,0,0,0,3.175,3.175,-1.5875
*GRID,Square grid
1.0,0.0
0,0,0,0,0,0,6.35
0,0,90,0,0,0,6.35
*HORIZ,Horizontal lines
1.0,0.0
0,0,0,0,0,0,3.175
*VERT,Vertical lines
1.0,0.0
0,0,90,0,0,0,3.175
*EARTH,Earth: short crossing strokes
1.0,0.0
0,0,0,0,0,0,6.35,6.35,-6.35
0,0,90,0,0,0,6.35,6.35,-6.35
