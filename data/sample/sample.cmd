# The sample scene: meshlook @sample.cmd
# An empty line would end this file, and no line may exceed 78 characters.
#
-p sample.pal
-h sample.tab
-t sample.pix
-s sky.mtl
-S sample.mat
-m sample.dat
-a sample.act
#
# The last light named goes with the camera.
-c sample/tripod/camera
-l sample/sun
-l sample/tripod/lamp
#
# '.' plays the animation, ',' plays it backward and '/' stops it.
-v sample.vue
