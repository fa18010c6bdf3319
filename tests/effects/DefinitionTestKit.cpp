// The fixture of the definition and resource manager tests; see DefinitionTestKit.h.
#include "tests/effects/DefinitionTestKit.h"

#include "framework/Common.h"
#include "framework/PakInterface.h"
#include "tests/support/ImageFiles.h"

#include <gtest/gtest.h>

namespace TarvonTest
{

// Points the resource and per-user folders into the test's temporary folder and gives the
// application an OpenTarvResourceManager in place of its own. mManager and App().mResourceManager
// name the same object, so SetUp, RestartApp and TearDown change both together. The writers put
// files below res, and List parses the resource list with the current manager, so it has to be
// called again after a restart. Traced, TraceCount and Traces read the collected log.
void DefinitionAppTest::SetUp()
{
	Vorla::MkDir(mTemp.File("res"));
	Vorla::MkDir(mTemp.File("user"));
	Vorla::SetResourceFolder(mTemp.File("res"));
	Vorla::SetAppDataFolder(mTemp.File("user"));
	gPakInterface->RefreshModResourceDir();
	delete App().mResourceManager;
	mManager = new OpenTarvResourceManager(&App());
	App().mResourceManager = mManager;
}

void DefinitionAppTest::RestartApp()
{
	// The old application must not keep a pointer to the manager deleted on the next line while it
	// is being destroyed.
	App().mResourceManager = nullptr;
	delete mManager;
	DestroyApp();
	mManager = new OpenTarvResourceManager(&App());
	// The new application may come with a manager of its own, which is released before its pointer
	// is overwritten.
	delete App().mResourceManager;
	App().mResourceManager = mManager;
}

// NOTE: the manager goes first, while the logs its unloading writes to exist.
void DefinitionAppTest::TearDown()
{
	delete mManager;
	App().mResourceManager = mManager = nullptr;
	Vorla::SetResourceFolder("");
	Vorla::SetAppDataFolder("");
}

void DefinitionAppTest::WriteRes(const std::string& theName, const std::string& theText)
{
	mTemp.Write("res/" + theName, theText);
}

void DefinitionAppTest::WritePNG(const std::string& theName, int theWidth, int theHeight, uint32_t theColor)
{
	WritePNGFile(mTemp.File("res/" + theName), theWidth, theHeight, theColor);
}

void DefinitionAppTest::WriteFont(const std::string& theDescriptorName)
{
	// The folder keeps its final slash: "fonts/F.txt" gives "fonts/", so the atlas lies beside the
	// descriptor that names it. Two fonts in one folder share that atlas file.
	const std::string aFolder = Vorla::GetFileDir(theDescriptorName, true);
	// The 12 by 8 atlas fits the descriptor's two glyph rectangles, each 6 wide and 8 high, for
	// 'A' and 'B'.
	WritePNG(aFolder + "atlas.png", 12, 8, 0xFFFFFFFF);
	WriteRes(theDescriptorName, "CreateLayer Main;\nLayerSetImage Main 'atlas.png';\nDefine Chars ('A' 'B');\n"
								"CreateHorzSpanRectList Rects (0 0 0 8) (6 6);\nLayerSetImageMap Main Chars Rects;\n"
								"LayerSetCharWidths Main Chars (6 6);\nLayerSetAscent Main 7;\n");
}

void DefinitionAppTest::List(const std::string& theBody)
{
	WriteRes("resources.xml", "<ResourceManifest>\n<Resources id=\"G\">\n" + theBody + "</Resources>\n</ResourceManifest>\n");
	// A failure here ends List but not the test that called it.
	ASSERT_TRUE(mManager->ParseResourcesFile("resources.xml")) << mManager->GetErrorText();
}

std::string DefinitionAppTest::UserFile(const std::string& theName) const
{
	return mTemp.File("user/" + theName);
}

bool DefinitionAppTest::Traced(const std::string& theMessage) const
{
	return TraceCount(theMessage) > 0;
}

int DefinitionAppTest::TraceCount(const std::string& theMessage) const
{
	// NOTE: the platform log drops a final line end, so "text\n" is logged as "text".
	const std::string aMessage = theMessage.ends_with('\n') ? theMessage.substr(0, theMessage.size() - 1) : theMessage;
	// Whole messages are compared, so a part of a message counts as zero; search Traces() for
	// fragments. An entry counts once even if both forms match it.
	int aCount = 0;
	for (const LogEntry& anEntry : mLogs.Entries())
		aCount += anEntry.mMessage == aMessage || anEntry.mMessage == theMessage ? 1 : 0;
	return aCount;
}

std::string DefinitionAppTest::Traces() const
{
	std::string aText;
	for (const LogEntry& anEntry : mLogs.Entries())
		aText += anEntry.mMessage + "\n";
	return aText;
}

} // namespace TarvonTest
