// The plug-in's application object: loads the language resource module at
// start-up and keeps it for the life of the process.
#pragma once

#include "platform/mfc/mfc_app.h"

class CMfcdll1App : public CWinApp {
 public:
  CMfcdll1App();

  BOOL InitInstance() override;
  int ExitInstance() override;

  HINSTANCE resource_instance() const { return m_resource_instance; }

  DECLARE_MESSAGE_MAP()

 private:
  HMODULE LoadResourceModule() const;

  HINSTANCE m_resource_instance = nullptr;
};

extern CMfcdll1App theApp;

// The language resource module of the plug-in; null when none is loaded.
HINSTANCE get_resource_instance();
