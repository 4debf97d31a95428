# add_room(<folder> [USES <room>...] [PRIVATE <library>...])
#
# Makes one library of everything below a folder, except its main.cpp. The room's headers are published through a
# link in a folder of their own, so that a room can include only itself and what it USES: an include against the
# arrows is a missing file.
function(add_room folder)
    cmake_parse_arguments(PARSE_ARGV 1 room "" "" "USES;PRIVATE")
    cmake_path(ABSOLUTE_PATH folder NORMALIZE OUTPUT_VARIABLE source)
    string(REGEX REPLACE "/$" "" source "${source}")
    file(RELATIVE_PATH path "${PROJECT_SOURCE_DIR}" "${source}")
    string(REGEX REPLACE "^(src|tools|tests)/" "" path "${path}")
    string(REPLACE "/" "_" name "room_${path}")

    set(door "${PROJECT_BINARY_DIR}/rooms/${name}")
    cmake_path(GET path PARENT_PATH parent)
    file(MAKE_DIRECTORY "${door}/${parent}")
    file(CREATE_LINK "${source}" "${door}/${path}" SYMBOLIC)

    list(TRANSFORM room_USES REPLACE "/" "_")
    list(TRANSFORM room_USES PREPEND room_)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${source}/*.cpp")
    list(REMOVE_ITEM sources "${source}/main.cpp")
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC "${door}")
        target_link_libraries(${name} PUBLIC ${room_USES} PRIVATE ${room_PRIVATE})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE "${door}")
        target_link_libraries(${name} INTERFACE ${room_USES})
    endif()
endfunction()
