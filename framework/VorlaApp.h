// The product layer of the application object: build number and commit date, the demo prefix,
// the options that print product information, the optional partner properties file (product
// name, default window mode, window title) and the build lines of the crash information. The
// game's application object derives from it.
#pragma once
#include "framework/VorlaAppBase.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Vorla
{

class VorlaApp;

// The one product-layer application object; null until one is constructed and again after it
// is destroyed.
extern VorlaApp* gVorlaApp;

// The licence text of the program, built into it from the repository's LICENSE file.
std::string_view GetLicenseText();

class VorlaApp : public VorlaAppBase
{
public:
	int32_t mBuildNum = 0;
	std::string mBuildDate;

public:
	VorlaApp();
	~VorlaApp() override;

	void UpdateFrames() override;
	void PreTerminate() override;
	void WriteToRegistry() override;
	void ReadFromRegistry() override;
	void PreDisplayHook() override;
	std::string GetGameSEHInfo() override;
	void HandleCmdLineParam(std::string_view theParamName, std::string_view theParamValue) override;
	void Init() override;
	void InitPropertiesHook() override;
};

} // namespace Vorla
