target_sources(gb_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/register.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reminder_schedule.cpp
  ${CMAKE_CURRENT_LIST_DIR}/retention_ops.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ReminderChecker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screenshot_share.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PopupHandler_Vorn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrivacyPanel_Vorn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShareScreenScript_Vorn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/placeholders.cpp
)
