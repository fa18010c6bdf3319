// Cuts named elements out of a definition's text: the tests give the game the stand-in
// definitions without their pictures and fonts, so they load with no image or font files.
// NOTE: a plain scan, not a regular expression, and the tags' texts made once per call: the
// tests do this for every definition in every set-up, and under the sanitizers the tests' own
// code is unoptimised, so regular expressions or strings made per '<' take seconds for it.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace TarvonTest
{

// theText without each "<tag>text</tag>" of the given tags whose text holds no '<'.
inline std::string WithoutElements(std::string_view theText, std::initializer_list<std::string_view> theTags)
{
	std::vector<std::pair<std::string, std::string>> aTags;
	for (std::string_view aTag : theTags)
		aTags.emplace_back("<" + std::string(aTag) + ">", "</" + std::string(aTag) + ">");
	std::string aResult;
	aResult.reserve(theText.size());
	size_t i = 0;
	while (i < theText.size())
	{
		// Everything up to the next '<' is kept as it is, in one piece.
		const size_t anOpen = theText.find('<', i);
		if (anOpen == std::string_view::npos)
		{
			aResult.append(theText, i);
			break;
		}
		aResult.append(theText, i, anOpen - i);
		// The element's text holds no '<', so its closing tag starts at the next one.
		const size_t aClose = theText.find('<', anOpen + 1);
		size_t anEnd = std::string_view::npos;
		for (const auto& [anOpening, aClosing] : aTags)
			if (aClose != std::string_view::npos && theText.compare(anOpen, anOpening.size(), anOpening) == 0 &&
				theText.compare(aClose, aClosing.size(), aClosing) == 0)
			{
				anEnd = aClose + aClosing.size();
				break;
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
