# cmake -DOUT=file -DPARTS="a;b;c" -P concat.cmake
# Joins text fragments byte for byte (Windows-1252 stays as it is).
file(WRITE ${OUT}.tmp "")
foreach(part ${PARTS})
  file(READ ${part} content)
  file(APPEND ${OUT}.tmp "${content}")
endforeach()
file(RENAME ${OUT}.tmp ${OUT})
