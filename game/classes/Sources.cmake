target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Registration.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainMC.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CompletedLetterMC.cpp
  ${CMAKE_CURRENT_LIST_DIR}/enums/Character.cpp
  ${CMAKE_CURRENT_LIST_DIR}/enums/Constants.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameBase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameLogic.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameRootMC.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GlobalMaskMC.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IntroBackgroundMC.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MusicPlayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoundFX.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VemScreen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VoiceOver.cpp
)
