// Settings-store access and the property tables of the application object. Every settings value
// lives under the application's own key of the store (active only when that key is set), typed by
// the registry's codes: 1 text, 3 binary block, 4 32-bit integer. The five property tables hold
// and return copies of their values under one lock, since the loading thread fills them while the
// main thread reads.
#include "framework/VorlaAppBase.h"

#include "framework/Common.h"
#include "framework/PropertiesParser.h"
#include "framework/RegEmu.h"

#include <cstring>
#include <mutex>

namespace Vorla
{

namespace
{

constexpr uint32_t REG_SZ = 1;
constexpr uint32_t REG_BINARY = 3;
constexpr uint32_t REG_DWORD = 4;

// Capacity of the text read; its area has one more byte for the terminator.
constexpr uint32_t kStringCapacity = 1023;

template <typename Map, typename Value>
Value FindOr(const Map& theMap, std::string_view theId, const Value& theDefault)
{
	auto anItr = theMap.find(theId);
	return anItr != theMap.end() ? anItr->second : theDefault;
}

// The application's base key: "SOFTWARE" and the registry key, with "/" separators.
std::string BaseKey(const std::string& theRegKey)
{
	return RemoveTrailingSlash("SOFTWARE\\" + theRegKey);
}

// The store key and value name of a value path: the part before its last backslash, when it has
// one, goes unchanged after the base key and one backslash.
void SplitValuePath(const std::string& theRegKey, const std::string& thePath, std::string* theKey,
	std::string* theValueName)
{
	*theKey = BaseKey(theRegKey);
	const size_t aSlash = thePath.rfind('\\');
	if (aSlash == std::string::npos)
	{
		*theValueName = thePath;
		return;
	}
	*theKey += "\\" + thePath.substr(0, aSlash);
	*theValueName = thePath.substr(aSlash + 1);
}

} // namespace

// ---- Settings store ----

bool VorlaAppBase::RegistryReadKey(const std::string& theValueName, uint32_t* theType, uint8_t* theValue,
	uint32_t* theLength)
{
	if (mRegKey.empty() || theType == nullptr || theLength == nullptr || (theValue == nullptr && *theLength != 0))
		return false;
	if (DemoSuppliesResults())
		return ConsumeDemoRegistryRead(theType, theValue, theLength);
	std::string aKey;
	std::string aName;
	SplitValuePath(mRegKey, theValueName, &aKey, &aName);
	// The store copies nothing beyond *theLength, the capacity of the caller's area.
	const bool aResult = regemu::RegistryRead(aKey, aName, theType, theValue, theLength);
	if (DemoRecordsResults())
		RecordDemoRegistryRead(aResult, *theType, theValue, *theLength);
	return aResult;
}

bool VorlaAppBase::RegistryRead(const std::string& theValueName, uint32_t* theType, uint8_t* theValue,
	uint32_t* theLength)
{
	return RegistryReadKey(theValueName, theType, theValue, theLength);
}

bool VorlaAppBase::RegistryReadString(const std::string& theValueName, std::string* theString)
{
	uint8_t anArea[kStringCapacity + 1] = {};
	uint32_t aType = 0;
	uint32_t aLength = kStringCapacity;
	if (theString == nullptr || !RegistryRead(theValueName, &aType, anArea, &aLength) || aType != REG_SZ)
		return false;
	anArea[aLength < kStringCapacity ? aLength : kStringCapacity] = 0;
	theString->assign(reinterpret_cast<const char*>(anArea));
	return true;
}

bool VorlaAppBase::RegistryReadInteger(const std::string& theValueName, int* theValue)
{
	uint8_t anArea[4] = {};
	uint32_t aType = 0;
	uint32_t aLength = sizeof(anArea);
	// NOTE: a type-4 value of another length is damage; reading it would take stale bytes.
	if (theValue == nullptr || !RegistryRead(theValueName, &aType, anArea, &aLength) || aType != REG_DWORD ||
		aLength != sizeof(anArea))
		return false;
	const uint32_t aWord = uint32_t(anArea[0]) | (uint32_t(anArea[1]) << 8) | (uint32_t(anArea[2]) << 16) |
		(uint32_t(anArea[3]) << 24);
	*theValue = static_cast<int32_t>(aWord);
	return true;
}

bool VorlaAppBase::RegistryReadBoolean(const std::string& theValueName, bool* theValue)
{
	int anInt = 0;
	if (theValue == nullptr || !RegistryReadInteger(theValueName, &anInt))
		return false;
	*theValue = anInt != 0;
	return true;
}

bool VorlaAppBase::RegistryReadData(const std::string& theValueName, uint8_t* theValue, uint32_t* theLength)
{
	uint32_t aType = 0;
	return RegistryRead(theValueName, &aType, theValue, theLength) && aType == REG_BINARY;
}

bool VorlaAppBase::RegistryWrite(const std::string& theValueName, uint32_t theType, const uint8_t* theValue,
	uint32_t theLength)
{
	if (mRegKey.empty() || (theValue == nullptr && theLength != 0))
		return false;
	if (DemoSuppliesResults())
		return ConsumeDemoResult();
	std::string aKey;
	std::string aName;
	SplitValuePath(mRegKey, theValueName, &aKey, &aName);
	// True even when the file could not be saved: the change lives on in the in-memory store.
	const bool aResult = regemu::RegistryWrite(aKey, aName, theType, theValue, theLength);
	if (DemoRecordsResults())
		RecordDemoResult(DEMO_REGISTRY_WRITE, aResult);
	return aResult;
}

bool VorlaAppBase::RegistryWriteString(const std::string& theValueName, const std::string& theString)
{
	return RegistryWrite(theValueName, REG_SZ, reinterpret_cast<const uint8_t*>(theString.data()),
		static_cast<uint32_t>(theString.size()));
}

bool VorlaAppBase::RegistryWriteInteger(const std::string& theValueName, int theValue)
{
	const uint32_t aWord = static_cast<uint32_t>(theValue);
	const uint8_t aBytes[4] = { uint8_t(aWord), uint8_t(aWord >> 8), uint8_t(aWord >> 16), uint8_t(aWord >> 24) };
	return RegistryWrite(theValueName, REG_DWORD, aBytes, sizeof(aBytes));
}

bool VorlaAppBase::RegistryWriteBoolean(const std::string& theValueName, bool theValue)
{
	return RegistryWriteInteger(theValueName, theValue ? 1 : 0);
}

bool VorlaAppBase::RegistryWriteData(const std::string& theValueName, const uint8_t* theValue, uint32_t theLength)
{
	return RegistryWrite(theValueName, REG_BINARY, theValue, theLength);
}

bool VorlaAppBase::RegistryEraseKey(const std::string& theKeyName)
{
	if (mRegKey.empty())
		return false;
	if (DemoSuppliesResults())
		return ConsumeDemoResult();
	const bool aResult = regemu::RegistryEraseKey(BaseKey(mRegKey) + "\\" + theKeyName);
	if (DemoRecordsResults())
		RecordDemoResult(DEMO_REGISTRY_ERASE, aResult);
	return aResult;
}

void VorlaAppBase::RegistryEraseValue(const std::string& theValueName)
{
	if (mRegKey.empty())
		return;
	std::string aKey;
	std::string aName;
	SplitValuePath(mRegKey, theValueName, &aKey, &aName);
	regemu::RegistryEraseValue(aKey, aName);
}

// Each value is its own write, so the file is rewritten twelve times.
void VorlaAppBase::WriteToRegistry()
{
	RegistryWriteInteger("MusicVolume", static_cast<int>(mMusicVolume * 100));
	RegistryWriteInteger("SfxVolume", static_cast<int>(mSfxVolume * 100));
	RegistryWriteInteger("Muted", mMuteCount > mAutoMuteCount ? 1 : 0);
	RegistryWriteInteger("ScreenMode", mIsWindowed ? 0 : 1);
	RegistryWriteInteger("PreferredX", mPreferredX);
	RegistryWriteInteger("PreferredY", mPreferredY);
	RegistryWriteInteger("CustomCursors", mCustomCursorsEnabled ? 1 : 0);
	RegistryWriteInteger("InProgress", 0);
	RegistryWriteInteger("Difficulty", mDifficulty);
	RegistryWriteInteger("WaitForVSync", mWaitForVSync ? 1 : 0);
	RegistryWriteInteger("AutoCollect", mAutoCollect ? 1 : 0);
	RegistryWriteInteger("HealthbarEnabled", mHealthbarEnabled ? 1 : 0);
}

// Values are taken as stored, unclamped; a value that cannot be read leaves its setting as it
// was, except the difficulty, which falls back to 1.
void VorlaAppBase::ReadFromRegistry()
{
	mSettingsRead = true;
	mRegKey = GetString("RegistryKey", mRegKey);
	if (mRegKey.empty())
		return;
	regemu::SetRegFile(GetAppDataPath("registry.regemu"));

	int aValue = 0;
	if (RegistryReadInteger("MusicVolume", &aValue))
		mMusicVolume = aValue / 100.0;
	if (RegistryReadInteger("SfxVolume", &aValue))
		mSfxVolume = aValue / 100.0;
	if (RegistryReadInteger("Muted", &aValue))
		mMuteCount = aValue;
	if (RegistryReadInteger("ScreenMode", &aValue))
		mIsWindowed = aValue == 0;
	if (RegistryReadInteger("PreferredX", &aValue))
		mPreferredX = aValue;
	if (RegistryReadInteger("PreferredY", &aValue))
		mPreferredY = aValue;
	mDifficulty = RegistryReadInteger("Difficulty", &aValue) ? aValue : 1;
	if (RegistryReadInteger("CustomCursors", &aValue))
		EnableCustomCursors(aValue != 0);
	if (RegistryReadInteger("WaitForVSync", &aValue))
		mWaitForVSync = aValue != 0;
	if (RegistryReadInteger("AutoCollect", &aValue))
		mAutoCollect = aValue != 0;
	if (RegistryReadInteger("HealthbarEnabled", &aValue))
		mHealthbarEnabled = aValue != 0;
	RegistryReadInteger("InProgress", &aValue);

	// Marks the run as in progress until a clean exit writes 0.
	if (!mIsScreenSaver)
		RegistryWriteInteger("InProgress", 1);
}

// ---- Property tables ----

bool VorlaAppBase::GetBoolean(std::string_view theId)
{
	return GetBoolean(theId, false);
}

bool VorlaAppBase::GetBoolean(std::string_view theId, bool theDefault)
{
	std::shared_lock aLock(mPropertiesMutex);
	return FindOr(mBoolProperties, theId, theDefault);
}

int VorlaAppBase::GetInteger(std::string_view theId)
{
	return GetInteger(theId, 0);
}

int VorlaAppBase::GetInteger(std::string_view theId, int theDefault)
{
	std::shared_lock aLock(mPropertiesMutex);
	return FindOr(mIntProperties, theId, theDefault);
}

double VorlaAppBase::GetDouble(std::string_view theId)
{
	return GetDouble(theId, 0.0);
}

double VorlaAppBase::GetDouble(std::string_view theId, double theDefault)
{
	std::shared_lock aLock(mPropertiesMutex);
	return FindOr(mDoubleProperties, theId, theDefault);
}

std::string VorlaAppBase::GetString(std::string_view theId)
{
	return GetString(theId, std::string_view());
}

std::string VorlaAppBase::GetString(std::string_view theId, std::string_view theDefault)
{
	std::shared_lock aLock(mPropertiesMutex);
	return FindOr(mStringProperties, theId, std::string(theDefault));
}

std::vector<std::string> VorlaAppBase::GetStringVector(std::string_view theId)
{
	std::shared_lock aLock(mPropertiesMutex);
	return FindOr(mStringVectorProperties, theId, std::vector<std::string>());
}

void VorlaAppBase::SetBoolean(const std::string& theId, bool theValue)
{
	std::unique_lock aLock(mPropertiesMutex);
	mBoolProperties[theId] = theValue;
}

void VorlaAppBase::SetInteger(const std::string& theId, int theValue)
{
	std::unique_lock aLock(mPropertiesMutex);
	mIntProperties[theId] = theValue;
}

void VorlaAppBase::SetDouble(const std::string& theId, double theValue)
{
	std::unique_lock aLock(mPropertiesMutex);
	mDoubleProperties[theId] = theValue;
}

void VorlaAppBase::SetString(const std::string& theId, const std::string& theValue)
{
	std::unique_lock aLock(mPropertiesMutex);
	mStringProperties[theId] = theValue;
}

bool VorlaAppBase::LoadProperties(const std::string& theFileName, bool required)
{
	Buffer aBuffer;
	if (ReadBufferFromFile(theFileName, &aBuffer, false))
	{
		PropertiesParser aParser(this);
		const bool aParsed = aParser.ParsePropertiesBuffer(aBuffer);
		if (!aParsed)
			Popup(aParser.GetErrorText());
		return aParsed;
	}
	if (!required)
		return true;
	Popup(GetString("UNABLE_OPEN_PROPERTIES", "Unable to open properties file ") + theFileName);
	return false;
}

bool VorlaAppBase::LoadProperties()
{
	return LoadProperties("properties/default.xml", true);
}

} // namespace Vorla
