# The Ed25519 public keys the update check trusts, read from a keys file and
# written into a C++ source that defines Update::MakerPublicKeys.
#
# A keys file holds one public key per line as 64 hexadecimal digits, the
# form `corvane-sign-update make-key` writes; blank lines and lines that start
# with "#" are comments. Listing two keys lets a new key be brought in while
# releases signed by the old one still verify.
#
# In script mode, for the tests that check what the build accepts:
#   cmake -DKEYS_FILE=<keys file, or empty> -DOUTPUT=<source> -P UpdateKeys.cmake

set(_corvane_update_keys_template ${CMAKE_CURRENT_LIST_DIR}/../src/update/maker_public_keys.cpp.in)

# An empty keys_file makes a build that trusts no key: its update check says
# that updates are not configured. A file that is missing, holds anything but
# keys and comments, or holds no key stops the configuration with the reason.
function(corvane_write_update_keys_source keys_file output)
  set(rows "")
  set(count 0)
  if(NOT keys_file STREQUAL "")
    if(NOT EXISTS "${keys_file}" OR IS_DIRECTORY "${keys_file}")
      message(FATAL_ERROR "The update keys file ${keys_file} does not exist.")
    endif()
    file(READ "${keys_file}" content)
    string(REGEX REPLACE "(^|\n)[ \t]*#[^\n]*" "\\1" keys_text "${content}")
    # Split at white space only, so that any other character stays in a
    # piece that fails the key pattern below.
    string(REGEX MATCHALL "[^ \t\r\n]+" pieces "${keys_text}")
    foreach(piece IN LISTS pieces)
      string(LENGTH "${piece}" length)
      if(NOT piece MATCHES "^[0-9a-fA-F]+$" OR NOT length EQUAL 64)
        message(FATAL_ERROR "The update keys file ${keys_file} holds \"${piece}\", which is not a public key: "
                            "a key is 64 hexadecimal digits on a line of its own, a comment line starts with \"#\".")
      endif()
      string(TOLOWER "${piece}" key)
      string(REGEX REPLACE "(..)" "0x\\1, " bytes "${key}")
      string(REGEX REPLACE ", $" "" bytes "${bytes}")
      string(APPEND rows "    {${bytes}},\n")
      math(EXPR count "${count} + 1")
    endforeach()
    if(count EQUAL 0)
      message(FATAL_ERROR "The update keys file ${keys_file} holds no public key.")
    endif()
  endif()
  set(CORVANE_UPDATE_KEY_COUNT ${count})
  set(CORVANE_UPDATE_KEY_ROWS "${rows}")
  configure_file(${_corvane_update_keys_template} ${output} @ONLY)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  corvane_write_update_keys_source("${KEYS_FILE}" "${OUTPUT}")
endif()
