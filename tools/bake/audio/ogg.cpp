/*
 * Encodes stereo samples as an Ogg Vorbis stream held in memory. encodeOgg feeds an Encoder block
 * by block: libvorbis turns the samples into packets, and libogg queues them until flushPages
 * appends them as pages to the result. The headers are written on construction, and finish must
 * come last, once, since it ends the stream.
 */
#include "bake/audio/ogg.h"

#include <algorithm>
#include <stdexcept>
#include <vorbis/vorbisenc.h>

namespace bake::audio {
namespace {

constexpr float QUALITY = 0.3f;
constexpr int SERIAL_NUMBER = 1; // Usually random, which would make every bake differ.
constexpr size_t BLOCK_FRAMES = 4096;

/// One stream on its way through libvorbis and libogg.
class Encoder {
public:
    Encoder() {
        // Each structure is built on the one before: the state refers to the settings and the
        // block to the state. The destructor therefore clears them in reverse.
        vorbis_info_init(&m_info);
        if (vorbis_encode_init_vbr(&m_info, 2, SAMPLE_RATE, QUALITY) != 0)
            throw std::runtime_error("the Vorbis encoder refuses its settings");
        vorbis_analysis_init(&m_state, &m_info);
        vorbis_block_init(&m_state, &m_block);
        ogg_stream_init(&m_stream, SERIAL_NUMBER);
        writeHeaders();
    }
    Encoder(const Encoder&) = delete;
    ~Encoder() {
        ogg_stream_clear(&m_stream);
        vorbis_block_clear(&m_block);
        vorbis_dsp_clear(&m_state);
        vorbis_info_clear(&m_info);
    }

    void write(const Frame* frames, size_t count) {
        // libvorbis wants one array per channel, so the interleaved frames are taken apart here.
        float** channels = vorbis_analysis_buffer(&m_state, count);
        for (size_t i = 0; i < count; ++i) {
            channels[0][i] = frames[i].left;
            channels[1][i] = frames[i].right;
        }
        analyse(count);
    }

    std::string finish() {
        // A count of 0 tells libvorbis that the input has ended. It then releases its last blocks
        // and marks the exact length.
        analyse(0);
        flushPages();
        return m_bytes;
    }

private:
    void writeHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&m_state, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers)
            ogg_stream_packetin(&m_stream, &header);
        vorbis_comment_clear(&comment);
        // Vorbis requires the sound to start on a fresh page, so the headers are flushed before
        // any audio packet is queued. The packets were copied on entry, so the comment may be
        // cleared first.
        flushPages();
    }

    void analyse(size_t count) {
        vorbis_analysis_wrote(&m_state, count);
        while (vorbis_analysis_blockout(&m_state, &m_block) == 1) {
            ogg_packet packet;
            // The packet can be taken straight from the analysis because the encoder runs at
            // variable bitrate, without bitrate management.
            vorbis_analysis(&m_block, &packet);
            ogg_stream_packetin(&m_stream, &packet);
        }
    }

    void flushPages() {
        for (ogg_page page; ogg_stream_flush(&m_stream, &page);) {
            m_bytes.append(page.header, page.header + page.header_len);
            m_bytes.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info m_info;
    vorbis_dsp_state m_state;
    vorbis_block m_block;
    ogg_stream_state m_stream;
    std::string m_bytes;
};

} // namespace

std::string encodeOgg(const Samples& samples) {
    Encoder encoder;
    // 10000 frames go in as 4096, 4096 and 1808. Without samples the loop is skipped and the
    // stream holds little more than its headers.
    for (size_t done = 0; done < samples.size(); done += BLOCK_FRAMES)
        encoder.write(&samples[done], std::min(BLOCK_FRAMES, samples.size() - done));
    return encoder.finish();
}

} // namespace bake::audio
