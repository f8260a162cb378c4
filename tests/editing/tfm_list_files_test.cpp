// The default code lists as the window writes them into a fresh data folder.
#include <QDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "editing/tfm_default_lists.h"
#include "editing/tfm_list_files.h"
#include "editing/tfm_tag.h"
#include "framework/framework_sandbox.h"
#include "support/qt_print.h"

namespace {

// The codes of the tagging system's tables, in their order.
const char* const kGroupCodes =
    "10 20 21 22 23 24 26 27 28 29 30 31 32 33 34 35 36 37 38 39 40 41 42 43 44 45 46 47 48 49 50 51 52 "
    "53 54 55 56 57 58 59 60 61 62 63 64 65 67 68 69 70 71 72 73 74 75 76 77 78 79 80 90";
// The column is compared as one space-joined string, so a missing, added or reordered entry fails
// with the whole column shown. It holds 271 codes, matching the size check on the system list.
const char* const kSystemCodes =
    "210 213 214 217 218 219 220 221 222 223 224 225 226 227 228 229 232 233 235 237 238 239 240 242 244 "
    "245 246 248 249 261 262 263 264 266 267 268 269 270 271 272 273 274 275 277 278 279 280 285 286 288 "
    "291 292 293 294 295 297 298 299 310 311 312 313 314 315 316 317 318 319 320 321 322 323 324 325 326 "
    "327 328 329 331 332 333 334 335 336 337 338 339 341 342 343 344 345 346 347 348 349 351 352 353 354 "
    "355 356 357 358 359 360 361 362 363 364 365 366 367 368 369 370 371 372 373 374 375 376 377 378 379 "
    "381 382 383 384 385 386 387 388 389 389 390 391 392 393 398 399 411 412 413 418 419 421 422 428 429 "
    "431 432 433 434 435 438 439 442 443 448 449 452 453 454 458 459 468 469 498 499 511 514 520 528 529 "
    "530 532 533 534 535 536 538 539 542 543 544 545 546 547 548 549 552 553 554 555 556 558 559 563 564 "
    "565 568 569 571 572 578 579 611 612 613 618 619 621 622 623 628 629 631 633 638 639 648 649 713 718 "
    "719 720 721 722 724 725 726 728 729 731 732 737 738 744 745 746 748 749 751 752 758 759 761 762 767 "
    "768 769 771 772 773 774 775 776 778 779 781 782 783 784 785 786 787 788 789 798 799";
// The "(continuation)" marks stand where an entry starts with "- ". There are 305 entries in all.
const char* const kComponentCodes =
    "AB AE AF AG AH AK AL AO AP AR AS AV BA BB BC BF BG BI BP BS CB CC CD CG (continuation) "
    "(continuation) CI CK CM CO CP CQ CR CT CX DB DF DI DL DP DT DU DV EB EC EH FA FB FC FD FF FH FI FK "
    "FO FR FS FT FV FX GA GB GD GE GF GG GH GK GL GM GN GO GP GQ GS GT GV GW GX HA HB HC HM HS HT HV IB "
    "ID IE IF IG IK IM IO IP IS IT IU IV JF JK JP JQ JV JW KA KD KG KH KK KM KN KO KQ KR KS KT KU KV KW "
    "KX KY KZ LB LC LD LE LF LG LH LI LK LL LN LO LP LQ LR LS LU LV LX LZ MA MB MC ME MF MG MK ML MM MO "
    "MR MS MT MU MV MX NB NC NI NK NM NO NT NU NV NW NX NY NZ OA OB OD OE OM OP OQ OR OS OT OU QB QD QE "
    "QF QH QL QM QN QO QP QR QS QT QV QX QY QZ RA RB RC RD RE RF RG RH RI RJ RK RM RN RP RQ RR RS RT RU "
    "RV RW RX RY RZ SA SB SC SE SG SH SJ SK SM SP SU SV SA SB SC SE SF SG SH SI SJ SK SM SP SQ SR SS ST "
    "SU SV SW SX SZ UA UB UD UE UF UG UH UJ UK UL UM UN UO UP UR US UT UV UX UY UZ VB VD VG VK VL VM VP "
    "VS XC XD XF XG XH XI XK XL XM XN XO XP XQ XR XS XT XV XX XZ";

// Each test gets its own sandbox and a "tfm/" folder inside it, made in the constructor so the
// folder exists before any list is written or read.
class TfmListFiles : public ::testing::Test {
 protected:
  TfmListFiles() : folder(sandbox.path("tfm/")) { QDir().mkpath(folder); }

  // Reads a list by name. A file that can't be read gives the single entry "<unreadable>", so a
  // comparison fails showing that rather than an empty list.
  QStringList lines(const char* name) const {
    return readListFile(tfmListPath(folder, QLatin1StringView(name))).value_or(QStringList{"<unreadable>"});
  }

  // The code column: a continuation line shows as "(continuation)".
  static QString codes(const QStringList& entries, QString (*code)(const QString&)) {
    QStringList column;
    // Entries starting "- " continue the previous entry and carry no code of their own. The rest
    // go through the list's own code function.
    for (const QString& e : entries) column.append(e.startsWith("- ") ? QStringLiteral("(continuation)") : code(e));
    return column.join(u' ');
  }

  // sandbox must be declared before folder, since members are built in declaration order and
  // folder's initializer calls sandbox.path.
  FrameworkSandbox sandbox;
  QString folder;
};

}  // namespace

TEST_F(TfmListFiles, AFreshFolderGetsTheFiveListsWithTheTablesCodesInOrder) {
  writeMissingTfmLists(folder);
  const QByteArray raw = FrameworkSandbox::bytes(tfmListPath(folder, "produkt"));
  // 305 line ends match the 305 entries the reader returns further down.
  EXPECT_EQ(raw.count("\r\n"), 305);  // no blank or missing line hides behind the reader
  EXPECT_TRUE(raw.startsWith("AB Bjelker, Drager, Dip, B\xE6ring\r\n"));  // Windows-1252

  const QStringList locations = lines("lokalisering");
  EXPECT_EQ(locations, QStringList({"B1 BYGG 1", "B2 BYGG 2", "HA HALL A", "HB HALL B", "S1 SONE 1", "S2 SONE 2",
                                    "K1 KAI 1", "K2 KAI 2", "LHT1 LEILIGHET 1"}));
  EXPECT_EQ(lines("tekst"), QStringList({"EKSEMPELTEKST, TRYKK PÅ KNAPPEN TIL VENSTRE FOR Å REDIGERE LISTEN"}));

  const QStringList groups = lines("systemgruppe");
  // 61 groups, running from code 10 to code 90.
  ASSERT_EQ(groups.size(), 61);
  EXPECT_EQ(codes(groups, systemGroupCode), kGroupCodes);
  EXPECT_EQ(groups.first(), "10. LEDIG");
  EXPECT_EQ(groups.last(), "90. LEDIG");
  // The third name has no blank after its dot, which the group form in the next test allows.
  for (const char* fixed : {"32. VARMESYSTEM", "78. VANN OG AVLØP (VA-SYSTEMER)", "30.GENERELL VEDRØRENDE VVS INSTALLASJONER"})
    EXPECT_TRUE(groups.contains(fixed)) << fixed;

  const QStringList systems = lines("system");
  ASSERT_EQ(systems.size(), 271);
  EXPECT_EQ(codes(systems, systemCode), kSystemCodes);
  EXPECT_EQ(systems.first(), "210 Grunn og fundamenter, generelt");
  EXPECT_EQ(systems.last(), "799 Spesialsystem");

  const QStringList components = lines("produkt");
  ASSERT_EQ(components.size(), 305);
  EXPECT_EQ(codes(components, componentCode), kComponentCodes);
  EXPECT_EQ(components.first(), "AB Bjelker, Drager, Dip, Bæring");
  for (const char* fixed : {"KR Rør - generelt Rør, Væske, Damp, El (Installasjonsrør)",
                            "MF Luftfilter Grovfilter, Finfilter, Posefilter"})
    EXPECT_TRUE(components.contains(fixed)) << fixed;
  // SM appears twice in the code column, and the named entry must be the first SM entry.
  EXPECT_EQ(components.indexOf("SM Manuell stengeventil"), components.indexOf(QRegularExpression("SM .*")));
}

// Every entry carries a name after its code, in the form its list uses, so
// that no code rule reads a name as a code and no entry is a bare code.
TEST_F(TfmListFiles, EveryDefaultEntryIsCodeBlankName) {
  // forms[i] checks lists[i] in tfmDefaultLists' order. The forms are: any code then a name; three
  // digits; two digits, a dot and an optional blank; two capitals or a continuation dash; and for
  // the last list any non-blank start.
  const QRegularExpression forms[] = {QRegularExpression("^\\S+ \\S"), QRegularExpression("^\\d{3} \\S"),
                                      QRegularExpression("^\\d{2}\\. ?\\S"),
                                      QRegularExpression("^([A-Z]{2} |- )\\S"), QRegularExpression("^\\S")};
  const std::vector<TfmDefaultList>& lists = tfmDefaultLists();
  ASSERT_EQ(lists.size(), 5u);
  for (size_t i = 0; i < lists.size(); ++i)
    for (const QString& entry : lists[i].lines) EXPECT_TRUE(forms[i].match(entry).hasMatch()) << entry.toStdString();

  // Main systems use a one-digit code followed by a dot and a blank.
  EXPECT_EQ(tfmMainSystems(), QStringList({"1. LEDIG", "2. BYGNING", "3. VVS", "4. ELKRAFT", "5. TELE OG AUTOMATISERING",
                                           "6. ANDRE INSTALLASJONER", "7. UTENDØRS", "9. PROSESSYSTEM FOR BEDRIFTEN"}));
  // L appears twice in the group code column, so two groups share that code.
  EXPECT_EQ(codes(tfmComponentGroups(), componentGroupCode), "A B C D E F G H I J K L L M N O Q R S U V X Y Z");
  EXPECT_TRUE(tfmComponentGroups().contains("C. KOMPLETERENDE"));
}

// Presence alone decides. The one-line location file and even the empty text file keep their
// bytes, while the missing system list is written in full.
TEST_F(TfmListFiles, AFileThatExistsIsKeptAndOnlyMissingOnesAreWritten) {
  FrameworkSandbox::write(tfmListPath(folder, "lokalisering"), "X1 MITT BYGG\r\n");
  FrameworkSandbox::write(tfmListPath(folder, "tekst"), "");
  writeMissingTfmLists(folder);
  EXPECT_EQ(FrameworkSandbox::bytes(tfmListPath(folder, "lokalisering")), "X1 MITT BYGG\r\n");
  EXPECT_EQ(FrameworkSandbox::bytes(tfmListPath(folder, "tekst")), "");
  EXPECT_EQ(lines("system").size(), 271);
  // Keeping existing files and writing the missing ones reports no message.
  EXPECT_TRUE(sandbox.messages.messages.empty());
}
