# The sign-up form, its fields and birthday picker, the mail to the e-mail service, and the
# painting-sending overlay.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ColoringSnapshotForm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EmailForm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EmailFormDatePicker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EmailRequest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FormRegistration.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NativeText.cpp
)
