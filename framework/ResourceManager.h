// The resource manager: reads the resource list (an XML file naming every image, sound and font
// under an id and sorting them into groups), keeps one definition record per resource, loads
// them by group or on demand and hands them out by id. The game derives its own manager from it.
#pragma once
#include "framework/Image.h"
#include "framework/SharedImage.h"

#include <cstdint>
#include <exception>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Vorla
{

class GLImage;
class VorlaAppBase;
class XMLParser;
class _Font;
struct XMLElement;

// Orders strings without regard to ASCII case, as the group map and the loaded-group set need.
struct StringLessNoCase
{
	bool operator()(const std::string& theLeft, const std::string& theRight) const;
};

// Thrown by GetImageThrow, GetSoundThrow and GetFontThrow; carries the manager's error text.
class ResourceManagerException : public std::exception
{
public:
	std::string mText;

	explicit ResourceManagerException(const std::string& theText) : mText(theText) {}
	~ResourceManagerException() override;
};

class ResourceManager
{
public:
	enum ResourceKind
	{
		RESOURCE_IMAGE = 0,
		RESOURCE_SOUND = 1,
		RESOURCE_FONT = 2
	};

	typedef std::map<std::string, std::string> AttributeMap;

	class BaseRes
	{
	public:
		ResourceKind mType = RESOURCE_IMAGE;
		std::string mId;
		std::string mGroup;
		std::string mPath;
		AttributeMap mAttributes;
		bool mFromProgram = false;

		BaseRes() = default;
		BaseRes(const BaseRes&) = delete;
		BaseRes& operator=(const BaseRes&) = delete;
		virtual ~BaseRes();
		// Unloads what the record loaded; the record itself stays defined.
		virtual void DeleteResource();
	};

	class ImageRes : public BaseRes
	{
	public:
		SharedImageRef mImage;
		std::string mAlphaImagePath;
		std::string mAlphaGridPath;
		std::string mVariant;
		bool mLookForAlpha = true;
		bool mPalettize = true;
		bool mA4R4G4B4 = false;
		bool mA8R8G8B8 = false;
		bool mDDSurface = false;
		bool mNoBits = false;
		bool mMinSubdivide = false;
		int32_t mRows = 1;
		int32_t mCols = 1;
		uint32_t mAlphaColor = 0xFFFFFF;
		AnimInfo mAnimInfo;

		ImageRes() { mType = RESOURCE_IMAGE; }
		void DeleteResource() override;
	};

	class SoundRes : public BaseRes
	{
	public:
		int64_t mSoundId = -1;
		double mVolume = -1.0;
		int32_t mPan = 0;

		SoundRes() { mType = RESOURCE_SOUND; }
		void DeleteResource() override;
	};

	class FontRes : public BaseRes
	{
	public:
		_Font* mFont = nullptr;
		Image* mFontImage = nullptr;
		std::string mImagePath;
		std::string mTags;
		bool mSysFont = false;
		bool mBold = false;
		bool mItalic = false;
		bool mUnderline = false;
		bool mShadow = false;
		int32_t mPointSize = 0;

		FontRes() { mType = RESOURCE_FONT; }
		void DeleteResource() override;
	};

	typedef std::map<std::string, BaseRes*> ResMap;
	typedef std::list<BaseRes*> ResList;
	typedef std::map<std::string, ResList, StringLessNoCase> ResGroupMap;

	// NOTE: the game's derived manager reads and moves mLoadedGroups, mImageMap, mFontMap,
	// mCurResGroupList and mCurResGroupItr directly.
protected:
	std::set<std::string, StringLessNoCase> mLoadedGroups;
	ResMap mImageMap;
	ResMap mSoundMap;
	ResMap mFontMap;
	XMLParser* mXMLParser = nullptr;
	std::string mErrorText;
	bool mHadError = false;
	VorlaAppBase* mApp;
	std::string mCurResGroup;
	std::string mDefaultPath;
	std::string mDefaultIdPrefix;
	bool mAllowMissingProgramImages = false;
	bool mAllowRedefinition = false;
	bool mIdAlreadyDefined = false;
	ResGroupMap mResGroupMap;
	ResList* mCurResGroupList = nullptr;
	ResList::iterator mCurResGroupItr;

public:
	explicit ResourceManager(VorlaAppBase* theApp);
	ResourceManager(const ResourceManager&) = delete;
	ResourceManager& operator=(const ResourceManager&) = delete;

	// NOTE: the virtual operations keep this slot order; derived managers rely on it.
	// The parse steps return true to go on.
	virtual bool ParseCommonResource(XMLElement& theElement, BaseRes* theRes, ResMap& theMap);
	virtual bool ParseSoundResource(XMLElement& theElement);
	virtual bool ParseImageResource(XMLElement& theElement);
	virtual bool ParseFontResource(XMLElement& theElement);
	virtual bool ParseSetDefaults(XMLElement& theElement);
	virtual bool ParseResources();
	// Unloads the records of one map whose group is exactly theGroup (all when it is empty).
	virtual void DeleteResources(ResMap& theMap, const std::string& theGroup);
	virtual bool DoLoadImage(ImageRes* theRes);
	virtual bool DoLoadFont(FontRes* theRes);
	virtual bool DoLoadSound(SoundRes* theRes);
	virtual ~ResourceManager();
	// Loads the next record of the current group that needs it. False when that record failed
	// (HadError tells) or the group is done.
	virtual bool LoadNextResource();
	virtual void ResourceLoadedHook(BaseRes* theRes);
	virtual void StartLoadResources(const std::string& theGroup);
	virtual bool LoadResources(const std::string& theGroup);
	virtual SharedImageRef GetImageThrow(const std::string& theId);
	virtual int64_t GetSoundThrow(const std::string& theId);
	virtual _Font* GetFontThrow(const std::string& theId);
	virtual void DeleteResources(const std::string& theGroup);

	// The resource list.
	bool ParseResourcesFile(const std::string& theFilename);
	// The same with redefinition of ids allowed, for an override list read on top.
	bool ReparseResourcesFile(const std::string& theFilename);
	bool DoParseResources();
	// Records theError when nothing is recorded yet; false always.
	bool Fail(const std::string& theError);
	bool HadError();
	std::string GetErrorText();
	// A listing of the current group for debugging.
	void DumpCurResGroup(std::string& theDestStr);

	// Loading and access.
	bool IsGroupLoaded(const std::string& theGroup);
	SharedImageRef LoadImageA(const std::string& theId);
	_Font* LoadFont(const std::string& theId);
	SharedImageRef GetImage(const std::string& theId);
	int64_t GetSound(const std::string& theId);
	_Font* GetFont(const std::string& theId);
	// The record holds theImage as its own from now on (not shared).
	bool ReplaceImage(const std::string& theId, Image* theImage);
	bool ReplaceSound(const std::string& theId, int64_t theSound);
	// The record owns theFont from now on.
	bool ReplaceFont(const std::string& theId, _Font* theFont);
	void DeleteImage(const std::string& theId);
	void DeleteSound(const std::string& theId);
	void DeleteFont(const std::string& theId);
	void DeleteExtraImageBuffers(const std::string& theGroup);
	// Empties the list; the groups it names stay loaded.
	void ReleaseTrackedResources(std::vector<std::string>& theGroups);
	void SetAllowMissingProgramImages(bool allow);
	// Records of a group that are not from the program; an empty name counts every record.
	int GetNumImages(const std::string& theGroup);
	int GetNumSounds(const std::string& theGroup);
	int GetNumFonts(const std::string& theGroup);
	int GetNumResources(const std::string& theGroup);
	int GetNumResources(const std::string& theGroup, ResMap& theMap);
	// The attributes of an image record; an empty map for an id that is not an image.
	const AttributeMap& GetImageAttributes(const std::string& theId);
	bool LoadAlphaImage(ImageRes* theRes, GLImage* theImage);
	bool LoadAlphaGridImage(ImageRes* theRes, GLImage* theImage);
	// Unloads and deletes every record of the map, then empties it.
	void DeleteMap(ResMap& theMap);

protected:
	// The record a kind parser goes on with after ParseCommonResource (see the source).
	BaseRes* KeepParsedRecord(bool theRegistered, BaseRes* theNew, ResMap& theMap);
};

// The game's extraction of a loaded group into its resource variables. The entry point stores
// it before the application object is made; the framework and the effect library only call it
// when it is set.
extern bool (*gExtractResourcesByName)(ResourceManager* theManager, const char* theGroup);

} // namespace Vorla
