# Runs the patcher on a copy of the fixture with every edit and checks the written file.
get_filename_component(out_dir ${OUT} DIRECTORY)
file(MAKE_DIRECTORY ${out_dir})
file(COPY_FILE ${FIXTURE} ${OUT})
execute_process(COMMAND ${TOOL} ${OUT} --theme @style/GameTheme --activity-name com.zov.game.MainActivity
                        --hardware-acceleration --network-security-config --ad-id-permission --exported
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "manifest_patcher failed with ${rc}")
endif()
file(READ ${OUT} text)
foreach(expected
        "android:theme=\"@style/GameTheme\""
        "android:name=\"com.zov.game.MainActivity\""
        "android:hardwareAccelerated=\"true\""
        "android:networkSecurityConfig=\"@xml/network_security_config\""
        "android:name=\"com.google.android.gms.permission.AD_ID\""
        "android:exported=\"true\"")
  string(FIND "${text}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "patched manifest lacks ${expected}")
  endif()
endforeach()
execute_process(COMMAND ${TOOL} ${OUT}.missing RESULT_VARIABLE rc2 ERROR_QUIET)
if(rc2 EQUAL 0)
  message(FATAL_ERROR "a missing manifest must fail the build step")
endif()
