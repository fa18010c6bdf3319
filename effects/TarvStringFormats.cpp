// The game's table of text formats, the names its texts switch to with "{NAME}" tags: the
// almanac's description colours, its metal rows (flag 2, adjusted by the almanac before it
// draws) and the tighter or looser line spacings of the credits.
#include "effects/TarvStringFile.h"

TarvStringListFormat gVoveStringFormats[] = {
	TarvStringListFormat("NORMAL", nullptr, Vorla::Color(40, 50, 90, 255), 0, 0),
	TarvStringListFormat("FLAVOR", nullptr, Vorla::Color(143, 67, 27, 255), 0, 1),
	TarvStringListFormat("KEYWORD", nullptr, Vorla::Color(143, 67, 27, 255), 0, 0),
	TarvStringListFormat("NOCTURNAL", nullptr, Vorla::Color(136, 50, 170, 255), 0, 0),
	TarvStringListFormat("AQUATIC", nullptr, Vorla::Color(11, 161, 219, 255), 0, 0),
	TarvStringListFormat("STAT", nullptr, Vorla::Color(204, 36, 29, 255), 0, 0),
	TarvStringListFormat("METAL", nullptr, Vorla::Color(204, 36, 29, 255), 0, 2),
	TarvStringListFormat("KEYMETAL", nullptr, Vorla::Color(143, 67, 27, 255), 0, 2),
	TarvStringListFormat("SHORTLINE", nullptr, Vorla::Color(0, 0, 0, 0), -9, 0),
	TarvStringListFormat("EXTRASHORTLINE", nullptr, Vorla::Color(0, 0, 0, 0), -14, 0),
	TarvStringListFormat("CREDITS1", nullptr, Vorla::Color(0, 0, 0, 0), 3, 0),
	TarvStringListFormat("CREDITS2", nullptr, Vorla::Color(0, 0, 0, 0), 2, 0),
};

int gVoveStringFormatCount = int(sizeof(gVoveStringFormats) / sizeof(gVoveStringFormats[0]));
