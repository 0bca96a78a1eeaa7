# Link with lld where it is installed (scripts/setup installs it): a sanitizer test program
# is about 600 MB, and GNU ld takes some 11 s to write one where lld takes 3. The programs
# are the same; a machine without lld links with the default linker.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" TEMPLE_HAVE_LLD)
if(TEMPLE_HAVE_LLD)
  add_link_options("-fuse-ld=lld")
endif()
