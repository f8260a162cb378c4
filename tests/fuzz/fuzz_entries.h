// Entry points shared by the libFuzzer programs and the regression test that
// replays every kept crash case.
#pragma once

#include <cstddef>
#include <cstdint>

// Tokenizes the bytes as one object line and reads every key as the walker would.
void fuzzObjectLine(const std::uint8_t* data, std::size_t size);
// Decodes the bytes as a diagram file and runs drawing passes over it with
// drawing options taken from the first bytes.
void fuzzDrawingPass(const std::uint8_t* data, std::size_t size);
// Decodes and re-encodes the bytes as a diagram, list or configuration file;
// a round trip must give the same text back.
void fuzzTextDecoder(const std::uint8_t* data, std::size_t size);
// Reads the bytes as a configuration file, writes it back and reads it
// again; writes a key and checks that only that key changed.
void fuzzIniFile(const std::uint8_t* data, std::size_t size);
// LoadObject then Apply on a fuzzed line and a fuzzed panel: one well-formed
// object line, and a line's own panel changes nothing the renderer reads.
void fuzzPanelRoundTrip(const std::uint8_t* data, std::size_t size);
// A fuzzed document and a fuzzed sequence of editor commands applied through
// the object list model: exact line and tick bookkeeping, and point
// references that stay within the points drawn before their line.
void fuzzLineOperations(const std::uint8_t* data, std::size_t size);
// Fuzzed host and inserted diagrams, self-insertion and cycles included:
// the import never brings in more than the files hold and goes again
// whole before a save.
void fuzzImportLines(const std::uint8_t* data, std::size_t size);
// A fuzzed TFM list or tag-list file read, written back and read again, and
// the tag grammar on its entries.
void fuzzTfmLists(const std::uint8_t* data, std::size_t size);
