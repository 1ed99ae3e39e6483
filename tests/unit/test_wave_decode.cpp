/*
 * Renders keyed text into slot wave files with CreateWave, waits for the slot file worker through
 * wave_files_written, then reads each file back with decode_morse_file. Each test compares the
 * decoded text and unit length, and where plain keying is swept, the pitch. One test sweeps
 * filter, speed and tone; the other builds its slot from parameter blocks pushed by create_params
 * and send.
 */
#include "engine_test_util.h"
#include "morse_decoder.h"

#include "engine/wave_writer.h"

#include <cmath>

namespace {

class Decode : public TempDirTest {};

TEST_F(Decode, StraightKeyingReadsBackOverSpeedsTonesAndFilters)
{
    const std::string text = "CQ CQ DE DL1ABC PSE QRV = 0123456789 ? 73/K";
    const int speeds[] = {8, 12, 18, 25, 33, 40};
    const int tones[] = {500, 800, 1000, 1499, 1999};
    for (int flt : {0, 1})
        for (int speed : speeds)
            for (int tone : tones) {
                SCOPED_TRACE(testing::Message() << "filter " << flt << " " << speed << " wpm tone " << tone);
                filter = flt;
                last_space = 1;
                // The strength follows speed and tone, 1 + (speed + tone) % 5, so it stays within
                // 1 to 5; at 8 wpm and tone 500 it is 1 + 508 % 5 = 4.
                plain(speed, tone, 1 + (speed + tone) % 5);
                // Five blanks follow the text in the slot, and the decoded text is expected
                // without them.
                std::string slot = text + "     ";
                ASSERT_GT(CreateWave(2, slot.data(), static_cast<int>(slot.size())), 0);
                wave_files_written();
                decoded_signal d = decode_morse_file("RX012.WAV");
                ASSERT_TRUE(d.ok);
                EXPECT_EQ(d.text, text);
                // The expected unit is 1200 / speed ms, with a 10% tolerance: at 12 wpm that is
                // 100 ms ± 10.
                EXPECT_NEAR(d.unit_ms, 1200.0 / speed, 0.1 * 1200.0 / speed);
                // Under filter 1 the expected pitch is half the tone, so tone 1000 must decode
                // near 500 Hz, within 3%.
                double pitch = flt == 0 ? tone : tone / 2.0;
                EXPECT_NEAR(d.pitch_hz, pitch, 0.03 * pitch);
            }
}

TEST_F(Decode, VoicesKeyAtTheirOwnSpeed)
{
    // A signal at 24 wpm whose text is all spoken by voices of 12 wpm, each
    // block repeating the last: every voice keys at 12 wpm, whatever the
    // number of blocks before it.
    for (int flt : {0, 1}) {
        SCOPED_TRACE(flt);
        filter = flt;
        clear_send_stack();
        spd = 12;
        ton = 700;
        qsa = 2;
        for (int i = 0; i < 4; i++) {
            create_params();
            send("PARIS ");
        }
        // The slot text is taken from the send buffer before plain(24, ...) sets the signal's own
        // values.
        std::string slot(send_buf[0], static_cast<size_t>(send_len[0]));
        plain(24, 700, 2);
        CreateWave(0, slot.data(), static_cast<int>(slot.size()));
        wave_files_written();
        decoded_signal d = decode_morse_file("RX010.WAV");
        EXPECT_EQ(d.text, "PARIS PARIS PARIS PARIS");
        // 100 ms is 1200 / 12, the voices' speed; the signal's 24 wpm would give 50 ms.
        EXPECT_NEAR(d.unit_ms, 100.0, 5.0);
    }
}

}  // namespace
