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
