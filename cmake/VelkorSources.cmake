# Source lists are collected by folder so that adding a class needs no edit here.
# Each library names the folders it owns; files of another library that live in the
# same folder are claimed by name (a regular expression over the path).

# velkor_collect(<out> ROOT <dir> DIRS <d>... [RECURSE <d>...] [FILES <regex>...] [EXCLUDE <regex>...])
function(velkor_collect out)
  cmake_parse_arguments(ARG "" "ROOT" "DIRS;RECURSE;FILES;EXCLUDE" ${ARGN})
  set(result)
  foreach(d IN LISTS ARG_DIRS)
    file(GLOB found CONFIGURE_DEPENDS "${ARG_ROOT}/${d}/*.cpp" "${ARG_ROOT}/${d}/*.h")
    list(APPEND result ${found})
  endforeach()
  foreach(d IN LISTS ARG_RECURSE)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${ARG_ROOT}/${d}/*.cpp" "${ARG_ROOT}/${d}/*.h")
    list(APPEND result ${found})
  endforeach()
  if(ARG_FILES)
    file(GLOB_RECURSE all CONFIGURE_DEPENDS "${ARG_ROOT}/*.cpp" "${ARG_ROOT}/*.h")
    foreach(rx IN LISTS ARG_FILES)
      set(hits ${all})
      list(FILTER hits INCLUDE REGEX "${rx}")
      list(APPEND result ${hits})
    endforeach()
  endif()
  foreach(rx IN LISTS ARG_EXCLUDE)
    list(FILTER result EXCLUDE REGEX "${rx}")
  endforeach()
  list(REMOVE_DUPLICATES result)
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# Which folders and files make up each library. The same table picks the test files
# (tests/ mirrors src/), so each library's tests form one test program.
set(VELKOR_I18N_DIRS)
set(VELKOR_I18N_FILES "/constansVelkore/LanguageMessageVelkor[^/]*$" "/constansVelkore/TextLookupVelkor[^/]*$")

set(VELKOR_STATE_RECURSE velkorManger modelsVelkor utilsVelkor widgets/oscilloscopeVelkor/eqModels)
set(VELKOR_STATE_FILES
  "/constansVelkore/DataConstantVelkor[^/]*$"
  "/constansVelkore/ChTitleVelkor[^/]*$"
  "/widgets/oscilloscopeVelkor/DefDataVelkor[^/]*$")
set(VELKOR_STATE_EXCLUDE "/ImageMangerVelkor[^/]*$" "/ImageUtils16[^/]*$")

set(VELKOR_PLATFORM_RECURSE platformVelkor)

set(VELKOR_CONTROLS_RECURSE widgets dialogsVelkor)
set(VELKOR_CONTROLS_FILES
  "/velkorManger/ImageMangerVelkor[^/]*$"
  "/utilsVelkor/ImageUtils16[^/]*$"
  "/constansVelkore/VelkorK[^/]*$")
set(VELKOR_CONTROLS_EXCLUDE
  "/widgets/oscilloscopeVelkor/eqModels/"
  "/widgets/oscilloscopeVelkor/DefDataVelkor[^/]*$"
  "/dialogsVelkor/SceneEditVelkorDialogPage[^/]*$"
  "/dialogsVelkor/MultimediaMenuVelkorDialog[^/]*$"
  "/dialogsVelkor/signal_choose/")

set(VELKOR_SHELL_RECURSE routes16/splashVelkor commonVelkor routes16/home/main routes16/home/wifi_connect)
set(VELKOR_SHELL_DIRS routes16 routes16/home)

# Console screens: channel strips, level meters, mute groups, channel copy, oscillator and
# headphones, scenes, multimedia; with the two dialogs only they open.
set(VELKOR_CONSOLE_RECURSE routes16/console routes16/home/manych routes16/home/level routes16/home/mute_group
  routes16/home/copy_ch routes16/home/signal_headset routes16/home/scenesVelkor routes16/home/multimedia)
set(VELKOR_CONSOLE_FILES
  "/dialogsVelkor/SceneEditVelkorDialogPage[^/]*$"
  "/dialogsVelkor/MultimediaMenuVelkorDialog[^/]*$")

# Channel editor and its module editors (the effects racks under ch_edit/edit_fx_set are apart),
# with the key-in source picker.
set(VELKOR_CHEDIT_RECURSE routes16/home/ch_edit dialogsVelkor/signal_choose)
set(VELKOR_CHEDIT_EXCLUDE "/routes16/home/ch_edit/edit_fx_set/")

# Effects: the racks of the two FX buses and their effect parameter pages.
set(VELKOR_EFFECTS_RECURSE routes16/home/ch_edit/edit_fx_set)

# System settings: the settings frame and its pages.
set(VELKOR_SETTINGS_RECURSE routes16/home/system_set16)
