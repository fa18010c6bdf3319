// Cuts named elements out of a definition's text: the tests give the game the stand-in
// definitions without their pictures and fonts, so they load with no image or font files.
// NOTE: a plain scan, not a regular expression: the tests do this for every definition in every
// set-up, and the standard library's regular expressions take seconds for it under the sanitizers.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace TarvonTest
{

// theText without each "<tag>text</tag>" of the given tags whose text holds no '<'.
inline std::string WithoutElements(std::string_view theText, std::initializer_list<std::string_view> theTags)
{
	std::string aResult;
	aResult.reserve(theText.size());
	size_t i = 0;
	while (i < theText.size())
	{
		// Everything up to the next '<' is kept as it is, in one piece.
		const size_t anOpen = theText.find('<', i);
		if (anOpen == std::string_view::npos)
		{
			aResult.append(theText.substr(i));
			break;
		}
		aResult.append(theText.substr(i, anOpen - i));
		size_t anEnd = std::string_view::npos;
		const size_t aClose = theText.find('<', anOpen + 1);
		for (std::string_view aTag : theTags)
		{
			const std::string_view anOpening = theText.substr(anOpen + 1, aTag.size() + 1);
			const std::string_view aClosing =
				aClose == std::string_view::npos ? std::string_view() : theText.substr(aClose + 1, aTag.size() + 2);
			if (anOpening.substr(0, aTag.size()) == aTag && anOpening.substr(aTag.size()) == ">" &&
				aClosing.substr(0, 1) == "/" && aClosing.substr(1, aTag.size()) == aTag &&
				aClosing.substr(aTag.size() + 1) == ">")
			{
				anEnd = aClose + aTag.size() + 3;
				break;
			}
		}
		if (anEnd != std::string_view::npos)
			i = anEnd;
		else
		{
			aResult += '<';
			i = anOpen + 1;
		}
	}
	return aResult;
}

} // namespace TarvonTest
