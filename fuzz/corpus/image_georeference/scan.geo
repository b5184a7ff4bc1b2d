[Header]
FileVersion=1.1
[OutputImage]
OriginX=100
OriginY=200
PixelSize=2
RotationAngleCCW=-0.5
