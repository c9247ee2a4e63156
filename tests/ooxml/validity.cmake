# Integration checks of the OOXML writer: sample documents that together use
# every element must pass the Open XML SDK validator and open in LibreOffice.

add_executable(ooxml_samples
    ${CMAKE_CURRENT_LIST_DIR}/samples/main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/samples/sample_documents.cpp
    ${CMAKE_CURRENT_LIST_DIR}/samples/sample_images.cpp)
target_link_libraries(ooxml_samples PRIVATE zelto_ooxml)

target_sources(test_ooxml PRIVATE ${CMAKE_CURRENT_LIST_DIR}/samples/sample_images.cpp)
target_include_directories(test_ooxml PRIVATE ${CMAKE_CURRENT_LIST_DIR}/samples)

foreach(sample rich sections)
    foreach(check validate render)
        add_test(NAME ooxml_${check}_${sample}
            COMMAND ${CMAKE_COMMAND}
                -DSAMPLES=$<TARGET_FILE:ooxml_samples>
                -DSAMPLE=${sample}
                -DCHECK=${check}
                -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
                -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/ooxml_${check}_${sample}
                -P ${CMAKE_CURRENT_LIST_DIR}/check_package.cmake)
    endforeach()
endforeach()
