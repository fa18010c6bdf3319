// The product layer of the application object: the three start-up log lines, the partner
// properties file, the options that print the version block, the copyright line and the
// licence, and the build lines of the crash information.
#include "framework/VorlaApp.h"

#include "framework/Common.h"

#include <cstdio>

// The repository's LICENSE file, built into the program so that "-license" needs no file at run
// time. The assembler finds it through the repository root on the include path.
// NOTE: the build does not know of this dependency; a changed LICENSE is picked up when this
// file is compiled again.
extern "C" const char gVorlaLicenseText[];
extern "C" const char gVorlaLicenseTextEnd[];
asm(".pushsection .rodata\n"
	".global gVorlaLicenseText\n"
	".hidden gVorlaLicenseText\n"
	".global gVorlaLicenseTextEnd\n"
	".hidden gVorlaLicenseTextEnd\n"
	"gVorlaLicenseText:\n"
	".incbin \"framework/../LICENSE\"\n"
	"gVorlaLicenseTextEnd:\n"
	".byte 0\n"
	".popsection\n");

namespace Vorla
{

VorlaApp* gVorlaApp = nullptr;

namespace
{

constexpr const char* kCopyright = "Copyright (c) 2026 the Tarvon developers";
constexpr std::string_view kLicenseName = "MIT License";

} // namespace

std::string_view GetLicenseText()
{
	return std::string_view(gVorlaLicenseText, static_cast<size_t>(gVorlaLicenseTextEnd - gVorlaLicenseText));
}

VorlaApp::VorlaApp()
{
	gVorlaApp = this;
	mDemoPrefix = "tarv";
	mDemoFileName = mDemoPrefix + ".dmo";
	mBuildNum = 0;
}

VorlaApp::~VorlaApp()
{
	if (gVorlaApp == this)
		gVorlaApp = nullptr;
}

void VorlaApp::Init()
{
	PrintF("Product: %s\n", mProdName.c_str());
	PrintF("BuildNum: %d\n", mBuildNum);
	PrintF("CommitDate: %s\n", mBuildDate.c_str());
	VorlaAppBase::Init();
}

void VorlaApp::InitPropertiesHook()
{
	LoadProperties("properties/partner.xml", false);
	mProdName = GetString("ProdName", mProdName);
	mIsWindowed = GetBoolean("DefaultWindowed", mIsWindowed);
	std::string aTitle = GetString("Title", "");
	if (!aTitle.empty())
		mTitle = aTitle + " " + mProductVersion;
}

void VorlaApp::HandleCmdLineParam(std::string_view theParamName, std::string_view theParamValue)
{
	if (theParamName == "-version")
	{
		printf("Product: %s\n", mProdName.c_str());
		printf("Version: %s\n", mProductVersion.c_str());
		printf("Build: %d\n", mBuildNum);
		printf("Commit date: %s\n", mBuildDate.c_str());
		printf("License: MIT\n");
		fflush(stdout);
		DoExit(0);
	}
	else if (theParamName == "-copyright")
	{
		printf("%s\n", kCopyright);
		fflush(stdout);
		DoExit(0);
	}
	else if (theParamName == "-license")
	{
		std::string_view aText = GetLicenseText();
		if (aText.substr(0, kLicenseName.size()) != kLicenseName)
			printf("%s\n\n", kLicenseName.data());
		fwrite(aText.data(), 1, aText.size(), stdout);
		if (!aText.empty() && aText.back() != '\n')
			printf("\n");
		fflush(stdout);
		DoExit(0);
	}
	else
		VorlaAppBase::HandleCmdLineParam(theParamName, theParamValue);
}

std::string VorlaApp::GetGameSEHInfo()
{
	std::string anInfo = VorlaAppBase::GetGameSEHInfo();
	anInfo += "Build Num: " + std::to_string(mBuildNum) + "\r\n";
	anInfo += "Commit Date: " + mBuildDate + "\r\n";
	return anInfo;
}

void VorlaApp::UpdateFrames()
{
	VorlaAppBase::UpdateFrames();
}

void VorlaApp::ReadFromRegistry()
{
	VorlaAppBase::ReadFromRegistry();
}

void VorlaApp::WriteToRegistry()
{
	VorlaAppBase::WriteToRegistry();
}

void VorlaApp::PreTerminate()
{
}

void VorlaApp::PreDisplayHook()
{
}

} // namespace Vorla
