# Level files of one plain layout, for a build whose baker makes none.

function(hexwick_stand_in_levels name count)
    set(file ${HEXWICK_RES_DIR}/leveldata/${name})
    if(NOT EXISTS ${file})
        set(levels "")
        foreach(number RANGE 1 ${count})
            list(JOIN ARGN "</v><v>" fields)
            string(REPLACE "#" ${number} fields "${fields}")
            string(REPLACE "/" ";" fields "${fields}")
            string(REPLACE "<;v>" "</v>" fields "${fields}")
            string(APPEND levels "<level><v>${fields}</v></level>\n")
        endforeach()
        file(WRITE ${file} "<file><body><levels>\n${levels}</levels></body></file>\n")
    endif()
endfunction()

hexwick_stand_in_levels(Default.xml 160 hhhjjjmmmhh/hhjjjmmmhh/jjmmmhhhjjj/jmmmhhhjjj "#" 1 3 30 1 6 0 1000 5000 10000)
hexwick_stand_in_levels(duo.xml 50 N/N/N/N/NNNNhhjNNNN/NNNhhjjNNN/NNNmmujjNNN/NNNmmhhNNN/NNNNmhhNNNN "#" 1 3 30 3 1 45 1000 5000 10000)
