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
		size_t anEnd = std::string_view::npos;
		if (theText[i] == '<')
		{
			for (std::string_view aTag : theTags)
			{
				const size_t aBody = i + aTag.size() + 2;
				if (theText.substr(i + 1, aTag.size()) != aTag || theText.substr(i + 1 + aTag.size(), 1) != ">")
					continue;
				const size_t aClose = theText.find('<', aBody);
				if (aClose == std::string_view::npos || theText.substr(aClose + 1, 1) != "/" ||
					theText.substr(aClose + 2, aTag.size()) != aTag || theText.substr(aClose + 2 + aTag.size(), 1) != ">")
					continue;
				anEnd = aClose + aTag.size() + 3;
				break;
			}
		}
		if (anEnd != std::string_view::npos)
			i = anEnd;
		else
			aResult += theText[i++];
	}
	return aResult;
}

} // namespace TarvonTest
