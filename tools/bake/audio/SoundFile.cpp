/*
 * Encodes sounds into strings through libsndfile, and reads sound files back into one Signal per
 * channel. Both encoders go through encode(), which gives libsndfile a MemoryFile and its
 * callbacks in place of a file on disk. Ogg output then gets a second pass, which walks it page by
 * page to set a constant serial number and renew each checksum. Failures to open or write become a
 * BakeError.
 */
#include "bake/audio/SoundFile.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include <sndfile.h>

#include "bake/core/Files.h"

namespace hexwick::bake::audio {
namespace {

/// The Vorbis encoder keeps a whole write on the stack, so a long sound must go in blocks.
constexpr std::size_t BLOCK_FRAMES = 4096;

// The header of an Ogg page.
constexpr std::size_t SERIAL_OFFSET = 14;
constexpr std::size_t CHECKSUM_OFFSET = 22;
constexpr std::size_t SEGMENT_COUNT_OFFSET = 26;
constexpr std::uint32_t CHECKSUM_POLYNOMIAL = 0x04c11db7;
constexpr std::uint32_t STREAM_SERIAL = 1;

using File = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

/// A file that libsndfile writes in memory.
struct MemoryFile {
    std::string bytes;
    sf_count_t place = 0;

    // libsndfile hands back the pointer given to sf_open_virtual, which encode() makes the address
    // of its MemoryFile.
    static MemoryFile& of(void* self) { return *static_cast<MemoryFile*>(self); }
    static sf_count_t length(void* self) { return std::ssize(of(self).bytes); }
    static sf_count_t tell(void* self) { return of(self).place; }

    static sf_count_t seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? tell(self) : length(self);
        return of(self).place = origin + offset;
    }

    static sf_count_t write(const void* data, sf_count_t count, void* self) {
        MemoryFile& file = of(self);
        // Only ever grows the buffer: after a seek back, as when a header is completed, the write
        // replaces bytes and the rest stays.
        file.bytes.resize(std::max(length(self), file.place + count));
        std::copy_n(static_cast<const char*>(data), count, file.bytes.begin() + file.place);
        file.place += count;
        return count;
    }
};

// Interleaves the channels as libsndfile expects, so a stereo block runs left, right, left, right.
// Every channel must be as long as the first, whose size sets the frame count.
void writeFrames(SNDFILE* file, const Sound& sound) {
    const std::size_t frames = sound.front().size();
    for (std::size_t start = 0; start < frames; start += BLOCK_FRAMES) {
        Signal block;
        for (std::size_t i = start; i < std::min(frames, start + BLOCK_FRAMES); ++i) {
            for (const Signal& channel : sound) block.push_back(channel[i]);
        }
        if (sf_write_float(file, block.data(), std::ssize(block)) != std::ssize(block)) {
            throw BakeError(sf_strerror(file));
        }
    }
}

std::string encode(const Sound& sound, int format) {
    MemoryFile memory;
    // The empty slot is the read callback, which a file opened only for writing does without.
    SF_VIRTUAL_IO access{MemoryFile::length, MemoryFile::seek, nullptr, MemoryFile::write, MemoryFile::tell};
    SF_INFO info{.samplerate = SAMPLE_RATE, .channels = static_cast<int>(sound.size()), .format = format};
    File file(sf_open_virtual(&access, SFM_WRITE, &info, &memory), sf_close);
    if (!file) throw BakeError(sf_strerror(nullptr));
    writeFrames(file.get(), sound);
    // Closing writes out what the encoder still holds and completes the header, so it must come
    // before the bytes are taken.
    file.reset();
    return std::move(memory.bytes);
}

// A page is 27 fixed bytes, a table of segment lengths, then the segments. Two segments of 255 and
// 10 bytes make 27 + 2 + 265 = 294.
std::size_t pageSize(std::string_view page) {
    const std::size_t segments = static_cast<unsigned char>(page[SEGMENT_COUNT_OFFSET]);
    std::size_t size = SEGMENT_COUNT_OFFSET + 1 + segments;
    // Read as unsigned, since a length above 127 could otherwise count as negative.
    for (unsigned char segment : page.substr(SEGMENT_COUNT_OFFSET + 1, segments)) size += segment;
    return size;
}

// Ogg's CRC takes the highest bit first, starts at zero and is not inverted at the end, so the
// common zlib crc32 would not match it.
std::uint32_t checksumOf(std::string_view page) {
    std::uint32_t sum = 0;
    for (unsigned char byte : page) {
        sum ^= std::uint32_t{byte} << 24;
        for (int bit = 0; bit < 8; ++bit) sum = (sum << 1) ^ (sum >> 31 ? CHECKSUM_POLYNOMIAL : 0);
    }
    return sum;
}

void putNumber(std::string& bytes, std::size_t offset, std::uint32_t number) {
    // Lowest byte first, as Ogg stores its numbers, whatever the byte order of the machine.
    for (std::size_t i = 0; i < sizeof number; ++i) bytes[offset + i] = static_cast<char>(number >> (8 * i));
}

}  // namespace

std::string encodeWav(const Sound& sound) {
    return encode(sound, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
}

std::string encodeOgg(const Sound& sound) {
    std::string bytes = encode(sound, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    // libsndfile draws the stream's serial number from the clock, and stamps it on every page.
    for (std::size_t page = 0, size = 0; page < bytes.size(); page += size) {
        size = pageSize(std::string_view(bytes).substr(page));
        putNumber(bytes, page + SERIAL_OFFSET, STREAM_SERIAL);
        // The checksum covers the whole page with its own field at zero, so the serial and this
        // zero must both be in place before it is computed.
        putNumber(bytes, page + CHECKSUM_OFFSET, 0);
        putNumber(bytes, page + CHECKSUM_OFFSET, checksumOf(std::string_view(bytes).substr(page, size)));
    }
    return bytes;
}

Sound loadSound(const std::string& path) {
    SF_INFO info{};
    const File file(sf_open(path.c_str(), SFM_READ, &info), sf_close);
    if (!file) throw BakeError(path + ": " + sf_strerror(nullptr));
    Signal samples(info.frames * info.channels);
    // Fewer samples may arrive than the header promised; the rest is cut off, not kept as silence.
    samples.resize(sf_read_float(file.get(), samples.data(), std::ssize(samples)));
    Sound sound(info.channels);
    for (std::size_t i = 0; i < samples.size(); ++i) sound[i % sound.size()].push_back(samples[i]);
    return sound;
}

}  // namespace hexwick::bake::audio
