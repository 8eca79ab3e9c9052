# The sound pack: every voice line, sound effect and music loop, made by tools/sounds/make_pack.py
# into the assets folder beside the program (build/app/assets/mp3s/...). The maker keeps a record
# of what it made there, so each build remakes only the files whose sources changed, several at a
# time; with nothing changed it takes well under a second.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
foreach(tool espeak-ng festival sox ffmpeg lame fluidsynth)
  string(MAKE_C_IDENTIFIER "GAME_${tool}" var)
  string(TOUPPER "${var}" var)
  find_program(${var} ${tool})
  if(NOT ${var})
    message(FATAL_ERROR "The sound pack needs ${tool}: run scripts/setup, or configure with -DGAME_BUILD_SOUNDS=OFF")
  endif()
endforeach()
find_file(GAME_SOUNDFONT NAMES FluidR3_GM.sf2 default-GM.sf2 PATHS /usr/share/sounds/sf2 NO_DEFAULT_PATH)
if(NOT GAME_SOUNDFONT)
  message(FATAL_ERROR "The sound pack needs a General MIDI soundfont (fluid-soundfont-gm): run scripts/setup")
endif()
if(NOT EXISTS /usr/share/festival/voices/us/cmu_us_slt_arctic_hts/hts/cmu_us_slt_arctic_hts.htsvoice)
  message(FATAL_ERROR "The sound pack needs festival's voice cmu_us_slt_arctic_hts (festvox-us-slt-hts): run scripts/setup")
endif()
set(GAME_SOUND_JOBS 0 CACHE STRING "Sound files made at once (0: one per core)")

set(GAME_ASSETS_DIR $<TARGET_FILE_DIR:alifba>/assets)
add_custom_target(sound_pack ALL
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/sounds/make_pack.py ${GAME_ASSETS_DIR}
          --jobs ${GAME_SOUND_JOBS} --espeak ${GAME_ESPEAK_NG} --festival ${GAME_FESTIVAL} --sox ${GAME_SOX}
          --ffmpeg ${GAME_FFMPEG} --lame ${GAME_LAME}
          --fluidsynth ${GAME_FLUIDSYNTH} --soundfont ${GAME_SOUNDFONT}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Making the sound pack"
  VERBATIM)
