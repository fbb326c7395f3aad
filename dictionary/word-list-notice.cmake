# Writes "Main.Dic.copyright": which word lists Main.Dic is compiled from and
# their copyright notices, each distinct text once (the American and British
# lists carry the same one). Their licence asks for it to travel with every copy.
#
#   cmake -DOUTPUT=FILE -DWORDLISTS=LIST|... -DNOTICES=FILE|... -P word-list-notice.cmake
#
# NOTICES holds one copyright file per list, in the same order; "|" separates
# the entries, as a ";" would not survive the command line of a build rule.
string(REPLACE "|" ";" WORDLISTS "${WORDLISTS}")
string(REPLACE "|" ";" NOTICES "${NOTICES}")
set(text "Main.Dic is compiled from these word lists and databases:\n\n")
set(distinct "") # the packages whose notice is the first of its text
foreach(list notice IN ZIP_LISTS WORDLISTS NOTICES)
    # Debian keeps a package's notice at /usr/share/doc/PACKAGE/copyright.
    get_filename_component(package "${notice}" DIRECTORY)
    get_filename_component(package "${package}" NAME)
    string(APPEND text "  ${list} (package ${package})\n")
    file(SHA256 "${notice}" hash)
    if(NOT DEFINED notice_${hash})
        set(notice_${hash} "${package}")
        file(READ "${notice}" body_${package})
        list(APPEND distinct "${package}")
    endif()
endforeach()
list(LENGTH distinct count)
if(count EQUAL 1)
    string(APPEND text "\nThey carry the same notice:\n")
endif()
foreach(package IN LISTS distinct)
    if(NOT count EQUAL 1)
        string(APPEND text "\nThe notice of ${package}:\n")
    endif()
    string(APPEND text "\n${body_${package}}")
endforeach()
file(WRITE "${OUTPUT}.new" "${text}")
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
