#pragma once

#include <QtGlobal>

#include <array>

namespace console {

// The processor's serial protocol: six-byte command frames from the console,
// single bytes back.

constexpr quint8 FrameSyncByte = 0xCD;

// Command codes, the second byte of a frame.
constexpr int CmdStore = 0x00;     // store into the processor's memory; AckByte
constexpr int CmdRead = 0x01;      // one data byte back
constexpr int CmdSet = 0x02;       // apply live; AckByte (key shift: one data byte)
constexpr int CmdIdentify = 0xE2;  // value and reply are the model byte
constexpr int CmdCommit = 0xEF;    // ends an upload

// Block codes, the third byte. No block has the code 13.
constexpr int BlockMusic = 0;
constexpr int BlockMic = 1;
constexpr int BlockEff = 2;
constexpr int BlockStartMode = 3;
constexpr int BlockStartMin = 4;
constexpr int BlockStartMax = 5;
constexpr int BlockVolume = 6;
constexpr int BlockMute = 7;
constexpr int BlockLock = 8;
constexpr int BlockFbx = 9;
constexpr int BlockEx = 10;
constexpr int BlockKeyShift = 11;
constexpr int BlockInputSelect = 12;
constexpr int BlockGroupMode = 14;
constexpr int BlockSaveMode = 15;
constexpr int BlockGroupEffectKind = 16;

// Bytes the processor sends.
constexpr quint8 AckByte = 0x33;            // a command that awaits no data was carried out
constexpr quint8 HeartbeatByte = 0xFC;      // also the console's heartbeat
constexpr quint8 SelectorResetByte = 0xFE;  // unasked: key shift back to the middle

using CommandFrame = std::array<quint8, 6>;

// The large model's slot rule: live edits go to the edit slot of their block
// (20 for effects, else 0); stored presets sit in slots 0..5 (music and
// microphone), 20..27 (effects) and 40..45 (the six groups).
quint8 SlotMap(int command, int block, quint8 slot);

} // namespace console
