target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ActivityEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ColoringBook.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ColoringGame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ColoringSnapshotForm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EmailForm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FaderTransitionMC.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FlowRegistration.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IntroMC.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MissingLetterGameMC.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PickAccentExercise.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PickAccentExerciseButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PickAccentGameMC.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PickObjectExercise.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PickObjectExerciseButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PickObjectGameMC.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TracingGameMC.cpp
)
