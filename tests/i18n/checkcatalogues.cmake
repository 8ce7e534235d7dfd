# cmake -DLUPDATE=… -DOPTIONS=… -DLIST=… -DCATALOGUES=a.ts;b.ts -DCHECKER=… -DWORK=dir -P this
# Copies the catalogues into WORK, brings the copies up to date with lupdate and fails listing
# every text of the sources that has no finished translation in a copy.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(copies "")
foreach(catalogue IN LISTS CATALOGUES)
  get_filename_component(name ${catalogue} NAME)
  file(COPY_FILE ${catalogue} ${WORK}/${name})
  list(APPEND copies ${WORK}/${name})
endforeach()
execute_process(COMMAND ${LUPDATE} -silent ${OPTIONS} @${LIST} -ts ${copies}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${result})")
endif()
execute_process(COMMAND ${CHECKER} ${copies} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The catalogues are not complete: run scripts/update-translations.sh and "
                      "translate the texts above.")
endif()
