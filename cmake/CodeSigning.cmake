# The maker's code-signing certificate for the Windows build. The staged
# programs, the setup program and its uninstaller are signed with it by
# scripts/win64/sign.sh; only the file is named here. Its password is read
# from the environment variable CORVANE_SIGNING_PASSWORD when the files are
# signed, so it is never in this cache, on a command line or in a log.
set(CORVANE_SIGNING_CERTIFICATE "" CACHE FILEPATH
    "PKCS#12 file with the code-signing certificate, its chain and key (empty: nothing is signed)")
set(CORVANE_TIMESTAMP_SERVER "" CACHE STRING
    "Address of the RFC 3161 time-stamp server for the signatures (empty: signatures carry no time-stamp)")

if(NOT CORVANE_SIGNING_CERTIFICATE STREQUAL "")
  get_filename_component(signing_certificate "${CORVANE_SIGNING_CERTIFICATE}" ABSOLUTE BASE_DIR ${PROJECT_SOURCE_DIR})
  if(NOT EXISTS "${signing_certificate}" OR IS_DIRECTORY "${signing_certificate}")
    message(FATAL_ERROR "CORVANE_SIGNING_CERTIFICATE names '${CORVANE_SIGNING_CERTIFICATE}', which is not a file")
  endif()
  # The signing script reads the setting back from the cache, whatever folder it runs in.
  set_property(CACHE CORVANE_SIGNING_CERTIFICATE PROPERTY VALUE "${signing_certificate}")
endif()
# An address is handed to osslsigncode as it stands: anything but one plain
# address (a space, a quote, a second option) is refused here.
if(NOT CORVANE_TIMESTAMP_SERVER STREQUAL "" AND NOT CORVANE_TIMESTAMP_SERVER MATCHES "^https?://[^ \t\"'\\\\]+$")
  message(FATAL_ERROR "CORVANE_TIMESTAMP_SERVER must be one http:// or https:// address, not '${CORVANE_TIMESTAMP_SERVER}'")
endif()
