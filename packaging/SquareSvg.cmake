# cmake -DIN=art.svg -DOUT=icon.svg -P SquareSvg.cmake
# Wraps an SVG document in a square one, centred, as icons must be square: the art stays as drawn.
file(READ "${IN}" svg)
string(FIND "${svg}" "<svg" start)
if(start LESS 0)
  message(FATAL_ERROR "${IN}: no <svg> element")
endif()
string(SUBSTRING "${svg}" ${start} -1 document)
string(REGEX MATCH "^<svg[^>]*>" root "${document}")
string(REGEX MATCH " width=\"([0-9]+)\"" _ "${root}")
set(width "${CMAKE_MATCH_1}")
string(REGEX MATCH " height=\"([0-9]+)\"" _ "${root}")
set(height "${CMAKE_MATCH_1}")
if(NOT width OR NOT height)
  message(FATAL_ERROR "${IN}: the <svg> element needs a width and a height in whole pixels")
endif()
if(width GREATER height)
  set(side ${width})
else()
  set(side ${height})
endif()
math(EXPR x "(${width} - ${side}) / 2")
math(EXPR y "(${height} - ${side}) / 2")
file(WRITE "${OUT}" "<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"${side}\" height=\"${side}\" viewBox=\"${x} ${y} ${side} ${side}\">
${document}</svg>
")
