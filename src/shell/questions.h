#pragma once

// What the program asks on its own account, with Yes and No.
namespace wrenfold {

struct Question {
  const char* Caption;
  const char* Text;
};

inline constexpr Question kUseTrayQuestion{
    "Diveza Dodiridav - Use system tray?",
    "When the Diveza Dodiridav is not in focus, do you want to use the system tray so as to free "
    "space on your taskbar? Note, this can be changed at any time in the options menu.",
};

inline constexpr Question kUseAutoUpdateQuestion{
    "Diveza Dodiridav - Use Auto Update",
    "Do you want the Diveza Dodiridav to automatically check for updates via the internet on start "
    "up? Note, this can be changed at any time in the options menu.",
};

inline constexpr Question kOpenUpdateQuestion{
    "Update available!",
    "A newer version or patch is available for download. Do you wish to open the download site in "
    "your default internet browser?",
};

inline constexpr Question kStopCheckingQuestion{
    "Checking for updates appears to always fail.",
    "The AutoUpdate feature has failed more than 20 times in a row. Please check your internet and "
    "firewall settings. If they are correct, try searching for new updates manually (in the help "
    "menu or via your browser). It may be that the Diveza Dodiridav is trying to connect to an "
    "outdated URL. Meanwhile, I recommend that you disable the automatic checking for updates. Do "
    "you wish to disable checking for updates on start up?",
};

inline constexpr Question kNotOnlyPCsQuestion{
    "Please confirm",
    "Using this option is generally not recommended. The setting won't be saved, so the next time "
    "you start the Diveza Dodiridav, this option will be turned off. Also, pressing the Clear for "
    "new script button turns off this setting. This is to avoid problems if you forget that you "
    "have it on. If you turn this option ON, whenever you make a normal script, there will be no "
    "check to see if the object triggering the event is a PC. This means that stuff will happen, "
    "for instance, even if an NPC kills another NPC. A lot of the stuff you can script doesn't "
    "make any sense when not dealing with a PC. Are you sure you want to turn this option on?",
};

}  // namespace wrenfold
