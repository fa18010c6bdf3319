// The writers: programs of the test kits that write files for a person or another tool (fuzz
// seeds, review pictures) and check nothing. They live in the program tarvon_writers, not in the
// test programs, and run only when asked (scripts/write).
#pragma once
#include <string>

namespace TarvonTest
{

// The folder the writer that runs was asked to write into (its command line's second argument).
const std::string& WriterFolder();

} // namespace TarvonTest
