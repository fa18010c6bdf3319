// The text files of the stand-in set: the resource list naming every id in its group, the
// properties files, and where each resource lives inside the package.
#include "tools/standin/StandIn.h"

#include <algorithm>

namespace TarvonStandIn
{

namespace
{

// Builds the set's text as plain strings: the manifest XML, two properties files and the package
// path of a resource. MakeResourceManifest writes one block per group in the order GroupsInOrder
// gives, and the elements take their paths from the same public path functions that other code can
// call. Names, groups and comments go in unescaped, so they must hold no XML markup characters.
constexpr const char* kXmlDeclaration = "<?xml version=\"1.0\"?>\n";

const char* ElementOf(ResourceKind theKind)
{
	switch (theKind)
	{
	case ResourceKind::Image: return "Image";
	case ResourceKind::Sound: return "Sound";
	case ResourceKind::Font: return "Font";
	}
	return "Image";
}

std::string PathOf(const ResourceEntry& theEntry)
{
	switch (theEntry.mKind)
	{
	case ResourceKind::Image: return ImagePath(theEntry.mName);
	case ResourceKind::Sound: return SoundPath(theEntry.mName);
	case ResourceKind::Font: return FontPath(theEntry.mName);
	}
	// Reached only by a kind not listed above, which gets an empty path.
	return std::string();
}

// One self-closing resource element. NOTE: values hold no '=' and never end in '/', and the
// blank before "/>" keeps the last value clear of the closing slash.
std::string ResourceElement(const ResourceEntry& theEntry)
{
	std::string aLine = "\t\t<" + std::string(ElementOf(theEntry.mKind)) + " id=\"" + std::string(theEntry.mName) +
		"\" path=\"" + PathOf(theEntry) + "\"";
	if (theEntry.mKind == ResourceKind::Image)
	{
		// A count of 1 is left out, so a single picture gets neither attribute, while a shape of 2
		// rows and 5 columns adds rows="2" cols="5".
		const ImageShape& aShape = ShapeOf(theEntry.mName);
		if (aShape.mRows != 1)
			aLine += " rows=\"" + std::to_string(aShape.mRows) + "\"";
		if (aShape.mCols != 1)
			aLine += " cols=\"" + std::to_string(aShape.mCols) + "\"";
	}
	return aLine + " />\n";
}

} // namespace

std::string ImagePath(std::string_view theName)
{
	return "images/" + std::string(theName) + ".png";
}

std::string SoundPath(std::string_view theName)
{
	// Unlike the other paths, this one carries no file extension.
	return "sounds/" + std::string(theName);
}

std::string FontPath(std::string_view theName)
{
	return "fonts/" + std::string(theName) + ".txt";
}

std::string FontImagePath(std::string_view theName)
{
	// Shares its stem with the font's .txt, and only that .txt path goes into the manifest.
	return "fonts/" + std::string(theName) + ".png";
}

std::vector<std::string_view> GroupsInOrder(const std::vector<ResourceEntry>& theResources)
{
	// Groups keep the order of first appearance: entries in A, B, A give A, B. The views point at
	// the entries' group text, which must outlive them.
	std::vector<std::string_view> aGroups;
	for (const ResourceEntry& anEntry : theResources)
		if (std::find(aGroups.begin(), aGroups.end(), anEntry.mGroup) == aGroups.end())
			aGroups.push_back(anEntry.mGroup);
	return aGroups;
}

std::string MakeResourceManifest(const std::vector<ResourceEntry>& theResources)
{
	std::string aText = kXmlDeclaration;
	aText += "<!-- Stand-in resource list: placeholder images, sounds and fonts made by tarvon_standin. -->\n";
	aText += "<ResourceManifest>\n";
	for (std::string_view aGroup : GroupsInOrder(theResources))
	{
		aText += "\t<Resources id=\"" + std::string(aGroup) + "\">\n";
		// Rescanning the whole list for the group gathers scattered entries into one block, still
		// in list order.
		for (const ResourceEntry& anEntry : theResources)
			if (anEntry.mGroup == aGroup)
				aText += ResourceElement(anEntry);
		aText += "\t</Resources>\n";
	}
	aText += "</ResourceManifest>\n";
	return aText;
}

std::string MakeEmptyProperties(std::string_view theComment)
{
	// theComment must not contain "--", which XML forbids inside a comment.
	return std::string(kXmlDeclaration) + "<Properties>\n\t<!-- " + std::string(theComment) + " -->\n</Properties>\n";
}

std::string MakePartnerProperties()
{
	return std::string(kXmlDeclaration) +
		"<Properties>\n\t<!-- The settings key of the stand-in set. -->\n"
		"\t<String id=\"RegistryKey\">Tarvon</String>\n</Properties>\n";
}

} // namespace TarvonStandIn
