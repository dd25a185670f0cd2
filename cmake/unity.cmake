# Unity builds (RUNWAY_UNITY): each target's sources compiled in batches of RUNWAY_UNITY_BATCH
# files joined into one, so a batch parses its headers and emits the inline functions its files
# share once. A build from nothing gains it all; an edit recompiles its whole batch, so builds
# that share a warm compiler cache keep it off.
#
# Joined files share one anonymous namespace and one file scope. scripts/unity_batches gives each
# file the first batch of its target where no other file declares a file-local name of the same
# (a helper, a constant, a `using`), so a clash moves a file to another batch instead of changing
# which helper a call picks or failing the build; and it refuses two headers that define one name
# apart, which a batch joining their includers would meet. Nearly every file names its log tag
# kTag: each included file's kTag is spelled with the file's unique id instead, so no header may
# declare a kTag of its own.

# Files compiled on their own, each for its reason.
set(RUNWAY_UNITY_SKIP
    # Each takes 1.8 to 3.3 GB in a sanitized compile on its own: joined with others, a batch
    # would pass the memory scripts/jobs gives a compile, and it has little to share.
    src/engine/web_socket.cpp
    src/engine/web_request.cpp
    src/tables/TableRegistryRows1.cpp
    src/tables/TableRegistryRows2.cpp
    src/tables/TableRegistryRows3.cpp
    src/tables/TableRegistryRows4.cpp
    # Their tests bring in Beast's WebSocket and HTTP code as well: the web socket's took its
    # batch to 2.7 GB with three other tests.
    tests/engine/test_web_socket.cpp
    tests/engine/test_web_request.cpp
)

# Files whose sanitized compile takes the memory of several ordinary ones, each with that many
# (scripts/unity_batches fills a batch up to RUNWAY_UNITY_BATCH of weight, an ordinary file
# weighing 1), so that no batch passes the 1.5 GB scripts/jobs gives a compile. Peak resident
# memory, sanitized and unoptimised as the test command builds the game with clang: with the
# weights below, the game's batches of sixteen take 0.35 to 1.49 GB (half of them above 0.94 GB;
# in eights, 0.3 to 1.57 GB). Three batches of tests, of eight as before, still take 1.67 to 1.81
# GB. The Release build's batches stay under 1 GB.
set(RUNWAY_UNITY_WEIGHTS
    # Its constructor and defaulted destructor make and tear down every table container
    # TableManager.h holds: with two of the tables' files, 1.55 GB; with ten, 1.94 GB.
    src/tables/TableManager.cpp 15
    # Beast's HTTP parser and serializer: with ten of the stand-in's files, 1.51 GB.
    tools/devserver/http_connection.cpp 14
    # The player's state is read and written by every one of them: sixteen took 2.63 GB, eight
    # 1.57 GB.
    src/player/DataManager*.cpp 3
    # Each request's record reader and writer, made from the described structs: nine of them with
    # two of the player's state files took 1.78 GB, sixteen 1.54 GB.
    src/net/requests/*.cpp 2
    # A test brings in GoogleTest's matchers and the fixtures of the game it drives, and gains
    # little from a batch past eight (the tests' compile, 0.86 ks of processor time, took 27 s
    # less in sixteens than in eights): sixteen took up to 2.2 GB, eight up to 1.8 GB.
    tests/*.cpp 2
    tests/*/*.cpp 2
    tests/*/*/*.cpp 2
)

find_package(Python3 REQUIRED COMPONENTS Interpreter)

# GCC takes a joined source for a header, and warns of a type of a header that holds one of an
# anonymous namespace, which another file could not name: here the file is the only one that
# sees either.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-subobject-linkage)
endif()

function(runway_unity_batches)
    set(skip ${RUNWAY_UNITY_SKIP})
    set(weighed ${RUNWAY_UNITY_WEIGHTS})
    list(LENGTH weighed weighed_count)
    math(EXPR weighed_odd "${weighed_count} % 2")
    if(weighed_odd)
        message(FATAL_ERROR "RUNWAY_UNITY_WEIGHTS holds pairs of a source and its weight")
    endif()
    # A pattern stands for each source it matches that no earlier entry names: the first entry
    # that names a file gives its weight.
    set(expanded "")
    math(EXPR last "${weighed_count} - 1")
    foreach(at RANGE 0 ${last} 2)
        math(EXPR next "${at} + 1")
        list(GET weighed ${at} pattern)
        list(GET weighed ${next} weight)
        if(pattern MATCHES "[*]")
            file(GLOB matched RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}"
                "${CMAKE_CURRENT_SOURCE_DIR}/${pattern}")
        else()
            set(matched "${pattern}")
        endif()
        foreach(source IN LISTS matched)
            list(APPEND expanded "${source}" ${weight})
        endforeach()
    endforeach()
    set(weighed ${expanded})
    list(TRANSFORM skip PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/")
    if(skip)
        set_source_files_properties(${skip} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
    # The tests' shared main is one small file in every game test: it stays on its own.
    list(APPEND skip "${CMAKE_CURRENT_SOURCE_DIR}/tests/game_main.cpp")
    set(manifest "")
    set(unity_targets "")
    set(sources_scanned "")
    get_property(targets DIRECTORY PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
            continue()
        endif()
        # A target that must keep each file an object of its own (see where it is set).
        get_target_property(unity_off ${target} RUNWAY_UNITY_OFF)
        if(unity_off)
            continue()
        endif()
        get_target_property(sources ${target} SOURCES)
        list(FILTER sources INCLUDE REGEX "\\.cpp$")
        list(REMOVE_ITEM sources ${skip})
        list(LENGTH sources count)
        if(count LESS 2)
            continue()
        endif()
        foreach(source IN LISTS sources)
            file(RELATIVE_PATH relative "${CMAKE_CURRENT_SOURCE_DIR}" "${source}")
            list(FIND weighed "${relative}" at)
            if(at EQUAL -1)
                string(APPEND manifest "${target}\t${source}\n")
            else()
                math(EXPR at "${at} + 1")
                list(GET weighed ${at} weight)
                string(APPEND manifest "${target}\t${source}\t${weight}\n")
            endif()
        endforeach()
        list(APPEND sources_scanned ${sources})
        list(APPEND unity_targets ${target})
    endforeach()
    set(manifest_file "${CMAKE_CURRENT_BINARY_DIR}/unity_sources.txt")
    set(batches_file "${CMAKE_CURRENT_BINARY_DIR}/unity_batches.cmake")
    file(WRITE "${manifest_file}" "${manifest}")
    execute_process(
        COMMAND ${Python3_EXECUTABLE} "${CMAKE_CURRENT_SOURCE_DIR}/scripts/unity_batches"
            "${manifest_file}" ${RUNWAY_UNITY_BATCH} "${batches_file}"
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "scripts/unity_batches could not batch the sources (${result})")
    endif()
    include("${batches_file}")
    # A batch holds only while its files' names do: an edit that gives a file a name another of
    # its batch gives, or a header one that a file hides, batches the sources again.
    file(GLOB_RECURSE scanned "${CMAKE_CURRENT_SOURCE_DIR}/src/*.h" "${CMAKE_CURRENT_SOURCE_DIR}/tools/*.h"
        "${CMAKE_CURRENT_SOURCE_DIR}/tests/*.h" "${CMAKE_CURRENT_SOURCE_DIR}/fuzz/*.h")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
        "${CMAKE_CURRENT_SOURCE_DIR}/scripts/unity_batches" ${scanned} ${sources_scanned})
    foreach(target IN LISTS unity_targets)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP
            UNITY_BUILD_UNIQUE_ID RUNWAY_UNITY_ID
            UNITY_BUILD_CODE_BEFORE_INCLUDE
                "#define RUNWAY_UNITY_JOIN2(a, b) a##_##b\n#define RUNWAY_UNITY_JOIN(a, b) RUNWAY_UNITY_JOIN2(a, b)\n#define kTag RUNWAY_UNITY_JOIN(kTag, RUNWAY_UNITY_ID)"
            UNITY_BUILD_CODE_AFTER_INCLUDE "#undef kTag")
    endforeach()
endfunction()
