# Compiles a source that only includes HEADER, with the include roots INCLUDES ("|"
# between them), and checks the outcome EXPECT: "compiles", or "refused" with the
# compiler naming HEADER as not found (any other failure fails the check).
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/probe.cpp" "#include \"${HEADER}\"\n")
string(REPLACE "|" ";" roots "${INCLUDES}")
set(flags)
list(REMOVE_DUPLICATES roots)
foreach(root ${roots})
  # The libraries' own roots are searched as the build searches them; those of installed
  # packages come after the compiler's own folders, which already hold most of them.
  if(root MATCHES "/(include_roots|generated)/")
    list(APPEND flags "-I${root}")
  else()
    list(APPEND flags "-idirafter" "${root}")
  endif()
endforeach()
execute_process(COMMAND "${COMPILER}" -std=c++20 -fsyntax-only ${flags} "${WORK}/probe.cpp"
                RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET)
if(EXPECT STREQUAL "compiles")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${HEADER} should compile here:\n${errors}")
  endif()
elseif(EXPECT STREQUAL "refused")
  if(result EQUAL 0)
    message(FATAL_ERROR "${HEADER} compiled, though its library is not below this one")
  endif()
  string(FIND "${errors}" "${HEADER}: No such file or directory" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${HEADER} failed for another reason than its include root:\n${errors}")
  endif()
else()
  message(FATAL_ERROR "EXPECT must be compiles or refused, not '${EXPECT}'")
endif()
