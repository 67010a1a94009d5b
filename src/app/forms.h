// The program's windows. Each is loaded by its first use.
#pragma once

#include "app/toolkit/instance.h"

// An Instance holds just a weak_ptr while the event loop owns the window, so a forward declaration
// is enough here. Code that uses -> or * needs the full class.
inline ui::Instance<class MainWindow> Form1;
inline ui::Instance<class WalkthroughWindow> Form2;
inline ui::Instance<class AboutWindow> Form3;
inline ui::Instance<class AnnouncementsWindow> Form4;
inline ui::Instance<class WhatsNewWindow> Form5;
inline ui::Instance<class LoadingWindow> Form7;
inline ui::Instance<class EditorWindow> Form8;
inline ui::Instance<class DownloadsWindow> Form9;
inline ui::Instance<class ContributorsWindow> Form10;
inline ui::Instance<class AgreementWindow> Form11;
inline ui::Instance<class AddOnsWindow> Form12;
