# SPDX-License-Identifier: GPL-3.0-or-later
# The browser tests of the web build's page (tests/web/*.test.mjs: Node with
# puppeteer-core driving Debian's chromium, and firefox-esr for the tests
# whose outcome depends most on the browser: the text measured for the
# layout, input into the fields, the whole lab, the screens drawn, the lab
# inside a learning platform; WebKit through its WebDriver, webdriver.mjs,
# for those WebDriver classic can run; older browsers' worlds emulated,
# worlds.mjs; and the window cases every backend runs, in their own page,
# window_cases.test.mjs),
# registered with CTest when this file is included from the web build. The
# page is LAB_WEB_PAGE if set, else ${CMAKE_BINARY_DIR}/parallel_lab.html.
# The tests' Node modules are installed into ${CMAKE_BINARY_DIR}/web_tests
# by the web_tests_modules test, which the others need as a fixture; their
# screenshots go to ${CMAKE_BINARY_DIR}/web_tests/output. A test reports
# skipped (77) when its browser is not installed. Nothing here builds the
# page.
# One test by hand, from the source tree:
#   tests/web/install.sh build-web
#   NODE_PATH=build-web/web_tests/node_modules LAB_PAGE=build-web/parallel_lab.html \
#     node tests/web/end_to_end.test.mjs        # LAB_BROWSER=firefox for Firefox
set(LAB_WEB_TESTS_DIR ${CMAKE_CURRENT_LIST_DIR})
# The Linux build whose decoded pictures the page's must equal
# (pictures.test.mjs; without one that test is skipped), and which writes
# what only a host program can, which this tree cannot build with its cross
# compiler: the meters as the program places them (readings.mjs) and the
# random pupil's judge (pupil_rules.mjs). The tests that need those fail,
# saying so, without it (linux_build.mjs).
set(LAB_LINUX_BUILD "" CACHE PATH
  "A built Linux build folder of this tree: the pictures the page must match, the meters' table and the random pupil's judge")

function(lab_web_tests page)
  # The host's node, whatever the toolchain's search root.
  find_program(LAB_NODE node NO_CMAKE_FIND_ROOT_PATH)
  if(NOT LAB_NODE)
    message(WARNING "node not found: the browser tests are not registered")
    return()
  endif()
  if(NOT LAB_LINUX_BUILD)
    message(WARNING "LAB_LINUX_BUILD is not set: the browser tests that read "
      "the meters' table or judge the random pupil will fail")
  endif()
  set(modules ${CMAKE_BINARY_DIR}/web_tests)
  add_test(NAME web_tests_modules
    COMMAND bash ${LAB_WEB_TESTS_DIR}/install.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(web_tests_modules PROPERTIES FIXTURES_SETUP web_modules TIMEOUT 300)

  # test name | script | browser | time limit in seconds [| older world]
  set(tests
    "web_layout|layout|chromium|120"
    "web_layout_firefox|layout|firefox|120"
    "web_layout_webkit|layout|webkit|120"
    "web_accessibility|accessibility|chromium|120"
    "web_announcements|announcements|chromium|120"
    "web_announcements_firefox|announcements|firefox|120"
    "web_switch|switch|chromium|120"
    "web_switch_firefox|switch|firefox|120"
    "web_tab_select|tab_select|chromium|120"
    "web_tab_select_firefox|tab_select|firefox|120"
    "web_end_to_end|end_to_end|chromium|300"
    "web_end_to_end_firefox|end_to_end|firefox|300"
    "web_screens|screens|chromium|120"
    "web_screens_firefox|screens|firefox|120"
    "web_filter|filter|chromium|600"
    "web_filter_firefox|filter|firefox|600"
    "web_random_pupil|random_pupil|chromium|600"
    "web_offline_fit|offline_fit|chromium|120"
    "web_pictures|pictures|chromium|120"
    "web_pointer|pointer|chromium|120"
    "web_learning_platform|learning_platform|chromium|300"
    "web_learning_platform_firefox|learning_platform|firefox|300"
    "web_page_file|page_file|chromium|60"
    "web_start_failures|start_failures|chromium|300"
    "web_start_failures_firefox|start_failures|firefox|300"
    "web_first_window|first_window|chromium|120"
    "web_first_window_firefox|first_window|firefox|120"
    "web_first_window_webkit|first_window|webkit|120"
    "web_scales|scales|chromium|300"
    "web_scales_firefox|scales|firefox|300"
    "web_page_life|page_life|chromium|300"
    "web_page_life_firefox|page_life|firefox|300"
    # WebKit, Safari's engine (tests/web/webdriver.mjs).
    "web_end_to_end_webkit|end_to_end|webkit|300"
    "web_screens_webkit|screens|webkit|300"
    "web_filter_webkit|filter|webkit|900"
    "web_random_pupil_webkit|random_pupil|webkit|900"
    "web_scales_webkit|scales|webkit|300"
    "web_page_life_webkit|page_life|webkit|300"
    "web_start_failures_webkit|start_failures|webkit|300"
    # The floor's older browsers, emulated (tests/web/worlds.mjs).
    "web_layout_firefox115|layout|firefox|120|firefox115"
    "web_end_to_end_firefox115|end_to_end|firefox|300|firefox115"
    "web_filter_firefox115|filter|firefox|600|firefox115"
    "web_layout_firefox78|layout|firefox|120|firefox78"
    "web_end_to_end_firefox78|end_to_end|firefox|300|firefox78"
    "web_filter_firefox78|filter|firefox|600|firefox78"
    "web_layout_safari15|layout|chromium|120|safari15"
    "web_end_to_end_safari15|end_to_end|chromium|300|safari15"
    "web_layout_chrome80|layout|chromium|120|chrome80"
    "web_end_to_end_chrome80|end_to_end|chromium|300|chrome80")
  foreach(row IN LISTS tests)
    string(REPLACE "|" ";" fields "${row}")
    list(GET fields 0 name)
    list(GET fields 1 script)
    list(GET fields 2 browser)
    list(GET fields 3 limit)
    set(world "")
    list(LENGTH fields count)
    if(count GREATER 4)
      list(GET fields 4 world)
    endif()
    add_test(NAME ${name}
      COMMAND ${LAB_NODE} ${LAB_WEB_TESTS_DIR}/${script}.test.mjs
      WORKING_DIRECTORY ${modules})
    set_tests_properties(${name} PROPERTIES
      FIXTURES_REQUIRED web_modules
      SKIP_RETURN_CODE 77
      TIMEOUT ${limit}
      ENVIRONMENT "NODE_PATH=${modules}/node_modules;LAB_PAGE=${page};LAB_BROWSER=${browser};LAB_OUTPUT=${modules}/output;LAB_LINUX_BUILD=${LAB_LINUX_BUILD};LAB_WORLD=${world}")
  endforeach()

  # The window cases every backend runs, in the browser: their page is
  # built with the tests (tests/driver/web/web_cases.cmake).
  if(LAB_WINDOW_CASES_PAGE)
    foreach(browser IN ITEMS chromium firefox)
      set(name web_window_cases)
      if(NOT browser STREQUAL "chromium")
        set(name web_window_cases_${browser})
      endif()
      add_test(NAME ${name}
        COMMAND ${LAB_NODE} ${LAB_WEB_TESTS_DIR}/window_cases.test.mjs
        WORKING_DIRECTORY ${modules})
      set_tests_properties(${name} PROPERTIES
        FIXTURES_REQUIRED web_modules
        SKIP_RETURN_CODE 77
        TIMEOUT 300
        ENVIRONMENT "NODE_PATH=${modules}/node_modules;LAB_PAGE=${page};LAB_CASES_PAGE=${LAB_WINDOW_CASES_PAGE};LAB_BROWSER=${browser};LAB_OUTPUT=${modules}/output")
    endforeach()
  endif()

  # The lab in the page with Orca in Chromium, on an X server of its own.
  add_test(NAME web_orca_page
    COMMAND bash ${LAB_WEB_TESTS_DIR}/orca_page_test.sh ${page})
  set_tests_properties(web_orca_page PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)

  # The learning platform packages beside the page, as files.
  find_program(LAB_PYTHON python3 NO_CMAKE_FIND_ROOT_PATH)
  get_filename_component(page_dir ${page} DIRECTORY)
  add_test(NAME web_scorm_packages
    COMMAND ${LAB_PYTHON} ${LAB_WEB_TESTS_DIR}/scorm_packages_test.py ${page_dir})
  # The page and the packages built twice, elsewhere and later, are the
  # same bytes.
  add_test(NAME web_reproducible
    COMMAND bash ${PROJECT_SOURCE_DIR}/tests/reproducible_test.sh web ${PROJECT_SOURCE_DIR}
      ${CMAKE_BINARY_DIR} ${LAB_WEB_DEPS} ${CMAKE_TOOLCHAIN_FILE})
  set_tests_properties(web_reproducible PROPERTIES TIMEOUT 900
    ENVIRONMENT "NODE_PATH=/usr/share/nodejs")
  # The packages built at the next version say that version.
  add_test(NAME web_version
    COMMAND bash ${PROJECT_SOURCE_DIR}/tests/version_test.sh web ${PROJECT_SOURCE_DIR}
      ${CMAKE_BINARY_DIR} ${LAB_WEB_DEPS} ${CMAKE_TOOLCHAIN_FILE})
  set_tests_properties(web_version PROPERTIES TIMEOUT 900
    ENVIRONMENT "NODE_PATH=/usr/share/nodejs")
endfunction()

if(DEFINED LAB_WEB_PAGE)
  lab_web_tests(${LAB_WEB_PAGE})
else()
  lab_web_tests(${CMAKE_BINARY_DIR}/parallel_lab.html)
endif()
