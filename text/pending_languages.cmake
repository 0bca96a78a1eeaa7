# Thai: its table class exists with the full key catalogue.
# Until a language's own texts are written, its rows hold the Traditional Chinese texts,
# the table every language without one of its own reads. Included from CMakeLists.txt
# after the Traditional Chinese data file has been configured.
set(traditional_data "${CMAKE_CURRENT_BINARY_DIR}/data/traditional_chinese.tsv")
file(READ "${traditional_data}" traditional_text)
string(FIND "${traditional_text}" "\nkey\ttraditional_chinese\n" header_at)
if(header_at EQUAL -1)
  message(FATAL_ERROR "${traditional_data} has no header line \"key<TAB>traditional_chinese\"")
endif()
string(SUBSTRING "${traditional_text}" ${header_at} -1 traditional_rows)

foreach(table_and_field "StringTemplateThai;thai")
  list(GET table_and_field 0 table)
  list(GET table_and_field 1 field)
  string(REGEX REPLACE "^StringTemplate" "" language "${table}")
  string(TOLOWER "${language}" language)
  string(REPLACE "\nkey\ttraditional_chinese\n" "\nkey\t${field}\n" rows "${traditional_rows}")
  set(data "${CMAKE_CURRENT_BINARY_DIR}/data/${language}.tsv")
  # Written through a copy so that an unchanged table is not regenerated.
  file(WRITE "${data}.new" "# ${language}: the Traditional Chinese texts until this language's own are written.${rows}")
  configure_file("${data}.new" "${data}" COPYONLY)
  temple_table(temple_text CLASS ${table} DATA "${data}")
endforeach()
