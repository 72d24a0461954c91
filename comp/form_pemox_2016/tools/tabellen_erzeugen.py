#!/usr/bin/env python3
"""Generates the form's constant tables from the rows below.

Writes ../FormularTabellen.cpp (format descriptors, field, rule and container tables) and
../SchemaKnotenTabelle.cpp (the schema node list). Texts are written in ISO-8859-15, every byte
above 0x7F as a three-digit octal escape. Run it after changing a row and commit its output:

    python3 comp/form_pemox_2016/tools/tabellen_erzeugen.py
"""

import os
import re

# Containers in table order: path, maximum index, index fields, maximum sub-area number,
# sub-area field, shared first instance.
CONTAINER = [
    ("/Anmeldungssteuern", 1, "", -1, "", False),
    ("/Anmeldungssteuern/DatenLieferant", 1, "", -1, "", False),
    ("/Anmeldungssteuern/Steuerfall", 1, "", -1, "", False),
    ("/Anmeldungssteuern/Steuerfall/Berater", 1, "", -1, "", False),
    ("/Anmeldungssteuern/Steuerfall/Mandant", 1, "", -1, "", False),
    ("/Anmeldungssteuern/Steuerfall/Unternehmer", 1, "", -1, "", False),
    ("/Anmeldungssteuern/Steuerfall/Pemoxbogen", 1, "", -1, "", False),
    ("/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung", 1, "", -1, "", False),
    ("/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung", 1, "", -1, "", False),
]

# Shared descriptors other than strings.
DATUM = {
    "D1": ("yyyyMMdd", True, 0),
    "D2": ("yyyy", True, 0),
}
VORDEFINIERT = {"V1": (13, 13, "Steuernummer")}
JA = {"J1": "1"}
# sign, zero, leading zeros, digits before, decimal places, maximum decimal places, enforced
# minimum length, reported minimum length, enforced maximum length, reported maximum length, art,
# smallest value, largest value
ZAHL = {
    "Z1": (True, True, False, 13, 0, 0, -1, 1, 14, 14, 1, "", ""),
    "Z2": (True, True, False, 11, 2, 2, -1, 4, 15, 15, 1, "", ""),
    "Z3": (False, True, False, 11, 2, 2, -1, 4, 14, 14, 1, "", ""),
    "Z4": (False, True, False, 13, 0, 0, -1, 1, 13, 13, 1, "", ""),
}
ENUMERATION = {
    "E1": (
        "Die im Feld '$Feld$' getätigte Eingabe ist ungültig. Gültige Eingaben sind: 01, 02, "
        "03...12 bei monatlicher Abgabe, 41, 42, 43, 44 bei vierteljährlicher Abgabe.",
        [("01", "Januar"), ("02", "Februar"), ("03", "März"), ("04", "April"), ("05", "Mai"),
         ("06", "Juni"), ("07", "Juli"), ("08", "August"), ("09", "September"),
         ("10", "Oktober"), ("11", "November"), ("12", "Dezember"),
         ("41", "I. Kalendervierteljahr"), ("42", "II. Kalendervierteljahr"),
         ("43", "III. Kalendervierteljahr"), ("44", "IV. Kalendervierteljahr")],
    ),
}
# Patterns of string fields: pattern, message.
MUSTER = {
    "P1": (r"\d+", "Das Feld '$Feld$' darf nur Ziffern enthalten."),
    "P2": (r"[0-9]+", "Das Feld '$Feld$' darf nur Ziffern enthalten."),
    "P3": (r"([0-9]{5})|([0-9]{5}\*.{0,85}\*.{0,85}\*.{0,85}\*.{0,85}\*.{0,85})",
           "Die Eingaben im Feld '$Feld$' entsprechen nicht den Vorgaben."),
}
# String fields whose enforced lengths differ from "S a..b" (-1 and b).
STRING_PRUEFLAENGEN = {"Kz09_0": (5, 95), "Kz09_1": (5, 95), "Kz09_2": (5, 95)}

# Fields in table order: number, unique name, path below "/Anmeldungssteuern/", format code,
# format ("S a..b" with an optional pattern for strings, else a descriptor label), mandatory,
# inserted-field mark, line on the printed form, Kennzahl list.
FELDER = [
    (0, 'Erstellungsdatum', 'Erstellungsdatum', 2, 'D1', True, 'E', '0', ''),
    (1, 'Name_0', 'DatenLieferant/Name', 1, 'S 1..45', True, 'E', '0', ''),
    (2, 'Strasse', 'DatenLieferant/Strasse', 1, 'S 1..30', True, 'E', '0', ''),
    (3, 'PLZ_0', 'DatenLieferant/PLZ', 1, 'S 1..12', True, 'E', '0', ''),
    (4, 'Ort_0', 'DatenLieferant/Ort', 1, 'S 1..30', True, 'E', '0', ''),
    (5, 'Telefon_0', 'DatenLieferant/Telefon', 1, 'S 1..20', False, 'E', '0', ''),
    (6, 'Email_0', 'DatenLieferant/Email', 1, 'S 1..70', False, 'E', '0', ''),
    (7, 'Bezeichnung_0', 'Steuerfall/Berater/Bezeichnung', 1, 'S 1..50', False, '', '0', ''),
    (8, 'Name_1', 'Steuerfall/Berater/Name', 1, 'S 1..60', False, '', '0', ''),
    (9, 'Vorname_0', 'Steuerfall/Berater/Vorname', 1, 'S 1..30', False, '', '0', ''),
    (10, 'Namensvorsatz_0', 'Steuerfall/Berater/Namensvorsatz', 1, 'S 1..20', False, '', '0', ''),
    (11, 'Namenszusatz_0', 'Steuerfall/Berater/Namenszusatz', 1, 'S 1..20', False, '', '0', ''),
    (12, 'Str_0', 'Steuerfall/Berater/Str', 1, 'S 1..33', False, '', '0', ''),
    (13, 'Hausnummer_0', 'Steuerfall/Berater/Hausnummer', 1, 'S 1..9 P1', False, '', '0', ''),
    (14, 'HNrZusatz_0', 'Steuerfall/Berater/HNrZusatz', 1, 'S 1..15', False, '', '0', ''),
    (15, 'AnschriftenZusatz_0', 'Steuerfall/Berater/AnschriftenZusatz', 1, 'S 1..40', False, '', '0', ''),
    (16, 'Ort_1', 'Steuerfall/Berater/Ort', 1, 'S 1..34', False, '', '0', ''),
    (17, 'PLZ_1', 'Steuerfall/Berater/PLZ', 1, 'S 1..5 P2', False, '', '0', ''),
    (18, 'AuslandsPLZ_0', 'Steuerfall/Berater/AuslandsPLZ', 1, 'S 1..13', False, '', '0', ''),
    (19, 'Land_0', 'Steuerfall/Berater/Land', 1, 'S 1..20', False, '', '0', ''),
    (20, 'PostfachOrt_0', 'Steuerfall/Berater/PostfachOrt', 1, 'S 1..34', False, '', '0', ''),
    (21, 'Postfach_0', 'Steuerfall/Berater/Postfach', 1, 'S 1..10', False, '', '0', ''),
    (22, 'PostfachPLZ_0', 'Steuerfall/Berater/PostfachPLZ', 1, 'S 1..5 P2', False, '', '0', ''),
    (23, 'GKPLZ_0', 'Steuerfall/Berater/GKPLZ', 1, 'S 1..5 P2', False, '', '0', ''),
    (24, 'Telefon_1', 'Steuerfall/Berater/Telefon', 1, 'S 1..20', False, '', '0', ''),
    (25, 'Email_1', 'Steuerfall/Berater/Email', 1, 'S 1..70', False, '', '0', ''),
    (26, 'Name_2', 'Steuerfall/Mandant/Name', 1, 'S 1..60', False, 'E', '0', ''),
    (27, 'Vorname_1', 'Steuerfall/Mandant/Vorname', 1, 'S 1..30', False, 'E', '0', ''),
    (28, 'MandantenNr', 'Steuerfall/Mandant/MandantenNr', 1, 'S 1..60', False, 'E', '0', ''),
    (29, 'Bearbeiterkennzeichen', 'Steuerfall/Mandant/Bearbeiterkennzeichen', 1, 'S 1..20', False, 'E', '0', ''),
    (30, 'Bezeichnung_1', 'Steuerfall/Unternehmer/Bezeichnung', 1, 'S 1..50', False, '', '0', ''),
    (31, 'Name_3', 'Steuerfall/Unternehmer/Name', 1, 'S 1..60', False, '', '0', ''),
    (32, 'Vorname_2', 'Steuerfall/Unternehmer/Vorname', 1, 'S 1..30', False, '', '0', ''),
    (33, 'Namensvorsatz_1', 'Steuerfall/Unternehmer/Namensvorsatz', 1, 'S 1..20', False, '', '0', ''),
    (34, 'Namenszusatz_1', 'Steuerfall/Unternehmer/Namenszusatz', 1, 'S 1..20', False, '', '0', ''),
    (35, 'Str_1', 'Steuerfall/Unternehmer/Str', 1, 'S 1..33', False, '', '0', ''),
    (36, 'Hausnummer_1', 'Steuerfall/Unternehmer/Hausnummer', 1, 'S 1..9 P1', False, '', '0', ''),
    (37, 'HNrZusatz_1', 'Steuerfall/Unternehmer/HNrZusatz', 1, 'S 1..15', False, '', '0', ''),
    (38, 'AnschriftenZusatz_1', 'Steuerfall/Unternehmer/AnschriftenZusatz', 1, 'S 1..40', False, '', '0', ''),
    (39, 'Ort_2', 'Steuerfall/Unternehmer/Ort', 1, 'S 1..34', False, '', '0', ''),
    (40, 'PLZ_2', 'Steuerfall/Unternehmer/PLZ', 1, 'S 1..5 P2', False, '', '0', ''),
    (41, 'AuslandsPLZ_1', 'Steuerfall/Unternehmer/AuslandsPLZ', 1, 'S 1..13', False, '', '0', ''),
    (42, 'Land_1', 'Steuerfall/Unternehmer/Land', 1, 'S 1..20', False, '', '0', ''),
    (43, 'PostfachOrt_1', 'Steuerfall/Unternehmer/PostfachOrt', 1, 'S 1..34', False, '', '0', ''),
    (44, 'Postfach_1', 'Steuerfall/Unternehmer/Postfach', 1, 'S 1..10', False, '', '0', ''),
    (45, 'PostfachPLZ_1', 'Steuerfall/Unternehmer/PostfachPLZ', 1, 'S 1..5 P2', False, '', '0', ''),
    (46, 'GKPLZ_1', 'Steuerfall/Unternehmer/GKPLZ', 1, 'S 1..5 P2', False, '', '0', ''),
    (47, 'Telefon_2', 'Steuerfall/Unternehmer/Telefon', 1, 'S 1..20', False, '', '0', ''),
    (48, 'Email_2', 'Steuerfall/Unternehmer/Email', 1, 'S 1..70', False, '', '0', ''),
    (49, 'Jahr_2', 'Steuerfall/Pemoxbogen/Jahr', 2, 'D2', False, '', '0', ''),
    (50, 'Zeitraum', 'Steuerfall/Pemoxbogen/Zeitraum', 7, 'E1', False, '', '0', ''),
    (51, 'Steuernummer_2', 'Steuerfall/Pemoxbogen/Steuernummer', 6, 'V1', False, '', '0', ''),
    (52, 'Kz09_2', 'Steuerfall/Pemoxbogen/Kz09', 1, 'S 5..95 P3', False, 'E', '0', '1,1,9'),
    (53, 'Kz10_1', 'Steuerfall/Pemoxbogen/Kz10', 4, 'J1', False, 'S', '14', '1,1,10'),
    (54, 'Kz21', 'Steuerfall/Pemoxbogen/Kz21', 0, 'Z1', False, '', '41', '1,1,21'),
    (55, 'Kz22', 'Steuerfall/Pemoxbogen/Kz22', 4, 'J1', False, 'S', '15', '1,1,22'),
    (56, 'Kz26_1', 'Steuerfall/Pemoxbogen/Kz26', 4, 'J1', False, '', '74', '1,1,26'),
    (57, 'Kz29_1', 'Steuerfall/Pemoxbogen/Kz29', 4, 'J1', False, '', '72', '1,1,29'),
    (58, 'Kz35', 'Steuerfall/Pemoxbogen/Kz35', 0, 'Z1', False, '', '28', '1,1,35'),
    (59, 'Kz36', 'Steuerfall/Pemoxbogen/Kz36', 0, 'Z2', False, '', '28', '1,1,36'),
    (60, 'Kz39', 'Steuerfall/Pemoxbogen/Kz39', 0, 'Z3', False, '', '67', '1,1,39'),
    (61, 'Kz41', 'Steuerfall/Pemoxbogen/Kz41', 0, 'Z1', False, '', '20', '1,1,41'),
    (62, 'Kz42', 'Steuerfall/Pemoxbogen/Kz42', 0, 'Z1', False, '', '38', '1,1,42'),
    (63, 'Kz43', 'Steuerfall/Pemoxbogen/Kz43', 0, 'Z1', False, '', '23', '1,1,43'),
    (64, 'Kz44', 'Steuerfall/Pemoxbogen/Kz44', 0, 'Z1', False, '', '21', '1,1,44'),
    (65, 'Kz45', 'Steuerfall/Pemoxbogen/Kz45', 0, 'Z1', False, '', '42', '1,1,45'),
    (66, 'Kz46', 'Steuerfall/Pemoxbogen/Kz46', 0, 'Z1', False, '', '48', '1,1,46'),
    (67, 'Kz47', 'Steuerfall/Pemoxbogen/Kz47', 0, 'Z2', False, '', '48', '1,1,47'),
    (68, 'Kz48', 'Steuerfall/Pemoxbogen/Kz48', 0, 'Z1', False, '', '24', '1,1,48'),
    (69, 'Kz49', 'Steuerfall/Pemoxbogen/Kz49', 0, 'Z1', False, '', '22', '1,1,49'),
    (70, 'Kz52', 'Steuerfall/Pemoxbogen/Kz52', 0, 'Z1', False, '', '49', '1,1,52'),
    (71, 'Kz53', 'Steuerfall/Pemoxbogen/Kz53', 0, 'Z2', False, '', '49', '1,1,53'),
    (72, 'Kz59', 'Steuerfall/Pemoxbogen/Kz59', 0, 'Z2', False, '', '62', '1,1,59'),
    (73, 'Kz60', 'Steuerfall/Pemoxbogen/Kz60', 0, 'Z1', False, '', '40', '1,1,60'),
    (74, 'Kz61', 'Steuerfall/Pemoxbogen/Kz61', 0, 'Z2', False, '', '57', '1,1,61'),
    (75, 'Kz62', 'Steuerfall/Pemoxbogen/Kz62', 0, 'Z2', False, '', '58', '1,1,62'),
    (76, 'Kz63', 'Steuerfall/Pemoxbogen/Kz63', 0, 'Z2', False, '', '60', '1,1,63'),
    (77, 'Kz64', 'Steuerfall/Pemoxbogen/Kz64', 0, 'Z2', False, '', '61', '1,1,64'),
    (78, 'Kz65', 'Steuerfall/Pemoxbogen/Kz65', 0, 'Z2', False, '', '53', '1,1,65'),
    (79, 'Kz66', 'Steuerfall/Pemoxbogen/Kz66', 0, 'Z2', False, '', '56', '1,1,66'),
    (80, 'Kz67', 'Steuerfall/Pemoxbogen/Kz67', 0, 'Z2', False, '', '59', '1,1,67'),
    (81, 'Kz68', 'Steuerfall/Pemoxbogen/Kz68', 0, 'Z1', False, '', '39', '1,1,68'),
    (82, 'Kz69', 'Steuerfall/Pemoxbogen/Kz69', 0, 'Z2', False, '', '65', '1,1,69'),
    (83, 'Kz73', 'Steuerfall/Pemoxbogen/Kz73', 0, 'Z1', False, '', '50', '1,1,73'),
    (84, 'Kz74', 'Steuerfall/Pemoxbogen/Kz74', 0, 'Z2', False, '', '50', '1,1,74'),
    (85, 'Kz76', 'Steuerfall/Pemoxbogen/Kz76', 0, 'Z1', False, '', '30', '1,1,76'),
    (86, 'Kz77', 'Steuerfall/Pemoxbogen/Kz77', 0, 'Z1', False, '', '29', '1,1,77'),
    (87, 'Kz78', 'Steuerfall/Pemoxbogen/Kz78', 0, 'Z1', False, '', '51', '1,1,78'),
    (88, 'Kz79', 'Steuerfall/Pemoxbogen/Kz79', 0, 'Z2', False, '', '51', '1,1,79'),
    (89, 'Kz80', 'Steuerfall/Pemoxbogen/Kz80', 0, 'Z2', False, '', '30', '1,1,80'),
    (90, 'Kz81', 'Steuerfall/Pemoxbogen/Kz81', 0, 'Z1', False, '', '26', '1,1,81'),
    (91, 'Kz83', 'Steuerfall/Pemoxbogen/Kz83', 0, 'Z2', False, '', '68', '1,1,83'),
    (92, 'Kz84', 'Steuerfall/Pemoxbogen/Kz84', 0, 'Z1', False, '', '52', '1,1,84'),
    (93, 'Kz85', 'Steuerfall/Pemoxbogen/Kz85', 0, 'Z2', False, '', '52', '1,1,85'),
    (94, 'Kz86', 'Steuerfall/Pemoxbogen/Kz86', 0, 'Z1', False, '', '27', '1,1,86'),
    (95, 'Kz89', 'Steuerfall/Pemoxbogen/Kz89', 0, 'Z1', False, '', '33', '1,1,89'),
    (96, 'Kz91', 'Steuerfall/Pemoxbogen/Kz91', 0, 'Z1', False, '', '32', '1,1,91'),
    (97, 'Kz93', 'Steuerfall/Pemoxbogen/Kz93', 0, 'Z1', False, '', '34', '1,1,93'),
    (98, 'Kz94', 'Steuerfall/Pemoxbogen/Kz94', 0, 'Z1', False, '', '36', '1,1,94'),
    (99, 'Kz95', 'Steuerfall/Pemoxbogen/Kz95', 0, 'Z1', False, '', '35', '1,1,95'),
    (100, 'Kz96', 'Steuerfall/Pemoxbogen/Kz96', 0, 'Z2', False, '', '36', '1,1,96'),
    (101, 'Kz98', 'Steuerfall/Pemoxbogen/Kz98', 0, 'Z2', False, '', '35', '1,1,98'),
    (102, 'Jahr_0', 'Steuerfall/Dauerfristverlaengerung/Jahr', 2, 'D2', False, '', '0', ''),
    (103, 'Steuernummer_0', 'Steuerfall/Dauerfristverlaengerung/Steuernummer', 6, 'V1', False, '', '0', ''),
    (104, 'Kz09_0', 'Steuerfall/Dauerfristverlaengerung/Kz09', 1, 'S 5..95 P3', False, '', '5', '1,1,9'),
    (105, 'Jahr_1', 'Steuerfall/Umsatzsteuersondervorauszahlung/Jahr', 2, 'D2', False, '', '0', ''),
    (106, 'Steuernummer_1', 'Steuerfall/Umsatzsteuersondervorauszahlung/Steuernummer', 6, 'V1', False, '', '0', ''),
    (107, 'Kz09_1', 'Steuerfall/Umsatzsteuersondervorauszahlung/Kz09', 1, 'S 5..95 P3', False, '', '5', '1,1,9'),
    (108, 'Kz10_0', 'Steuerfall/Umsatzsteuersondervorauszahlung/Kz10', 4, 'J1', False, '', '22', '1,1,10'),
    (109, 'Kz26_0', 'Steuerfall/Umsatzsteuersondervorauszahlung/Kz26', 4, 'J1', False, '', '31', '1,1,26'),
    (110, 'Kz29_0', 'Steuerfall/Umsatzsteuersondervorauszahlung/Kz29', 4, 'J1', False, '', '29', '1,1,29'),
    (111, 'Kz38', 'Steuerfall/Umsatzsteuersondervorauszahlung/Kz38', 0, 'Z4', False, '', '27', '1,1,38'),
]

# Labels: print label, and the user-interface label where it differs (None: the same).
LABELS = {
    7: ('Bezeichnung', None),
    8: ('Name', None),
    9: ('Vorname', None),
    10: ('Namensvorsatz', None),
    11: ('Namenszusatz', None),
    12: ('Straße', None),
    13: ('Hausnummer', None),
    14: ('Hausnummernzusatz', None),
    15: ('Anschriftenzusatz', None),
    16: ('Ort', None),
    17: ('Postleitzahl', None),
    18: ('Postleitzahl (Ausland)', None),
    19: ('Land', None),
    20: ('Ort (Postfach)', None),
    21: ('Postfach', None),
    22: ('Postfachpostleitzahl', None),
    23: ('Großkundenpostleitzahl', None),
    24: ('Telefon', None),
    25: ('E-Mail', None),
    30: ('Bezeichnung', None),
    31: ('Name', None),
    32: ('Vorname', None),
    33: ('Namensvorsatz', None),
    34: ('Namenszusatz', None),
    35: ('Straße', None),
    36: ('Hausnummer', None),
    37: ('Hausnummernzusatz', None),
    38: ('Anschriftenzusatz', None),
    39: ('Ort', None),
    40: ('Postleitzahl', None),
    41: ('Postleitzahl (Ausland)', None),
    42: ('Land', None),
    43: ('Ort (Postfach)', None),
    44: ('Postfach', None),
    45: ('Postfachpostleitzahl', None),
    46: ('Großkundenpostleitzahl', None),
    47: ('Telefon', None),
    48: ('E-Mail', None),
    49: ('Jahr', None),
    50: ('Zeitraum', None),
    51: ('Steuernummer', None),
    53: ('Berichtigte Anmeldung', None),
    54: ('Nicht steuerbare sonstige Leistungen gemäß § 18b Satz 1 Nummer 2 UStG', None),
    55: ('Belege', None),
    56: ('Das SEPA-Lastschriftmandat wird ausnahmsweise (zum Beispiel wegen Verrechnungswünschen) für diesen Voranmeldungszeitraum widerrufen (falls ja, bitte eine "1" eintragen). Ein gegebenenfalls verbleibender Restbetrag ist gesondert zu entrichten.', 'Das SEPA-Lastschriftmandat wird ausnahmsweise (zum Beispiel wegen Verrechnungswünschen) für diesen Voranmeldungszeitraum widerrufen. Ein gegebenenfalls verbleibender Restbetrag ist gesondert zu entrichten.'),
    57: ('Verrechnung des Erstattungsbetrags erwünscht / Erstattungsbetrag ist abgetreten (falls ja, bitte eine "1" eintragen).', 'Verrechnung des Erstattungsbetrags erwünscht / Erstattungsbetrag ist abgetreten.'),
    58: ('zu anderen Steuersätzen (Bemessungsgrundlage)', None),
    59: ('zu anderen Steuersätzen (Steuer)', None),
    60: ('Anrechnung (Abzug) der festgesetzten Sondervorauszahlung für Dauerfristverlängerung (nur auszufüllen in der letzten Voranmeldung des Besteuerungszeitraums, in der Regel Dezember)', None),
    61: ('Innergemeinschaftliche Lieferungen (§ 4 Nummer 1 Buchstabe b UStG) an Abnehmer mit Umsatzsteuer-Identifikationsnummer', None),
    62: ('Lieferungen des ersten Abnehmers bei innergemeinschaftlichen Dreiecksgeschäften (§ 25b Absatz 2 UStG)', None),
    63: ('Weitere steuerfreie Umsätze mit Vorsteuerabzug (zum Beispiel Ausfuhrlieferungen, Umsätze nach § 4 Nummer 2 bis 7 UStG)', None),
    64: ('Innergemeinschaftliche Lieferungen (§ 4 Nummer 1 Buchstabe b UStG) neuer Fahrzeuge an Abnehmer ohne Umsatzsteuer-Identifikationsnummer', None),
    65: ('Übrige nicht steuerbare Umsätze (Leistungsort nicht im Inland)', None),
    66: ('Steuerpflichtige sonstige Leistungen eines im übrigen Gemeinschaftsgebiet ansässigen Unternehmers (§ 13b Absatz 1 UStG) (Bemessungsgrundlage)', None),
    67: ('Steuerpflichtige sonstige Leistungen eines im übrigen Gemeinschaftsgebiet ansässigen Unternehmers (§ 13b Absatz 1 UStG) (Steuer)', None),
    68: ('Umsätze nach § 4 Nummer 8 bis 28 UStG', None),
    69: ('Innergemeinschaftliche Lieferungen (§ 4 Nummer 1 Buchstabe b UStG) neuer Fahrzeuge außerhalb eines Unternehmens (§ 2a UStG)', None),
    70: ('Andere Leistungen eines im Ausland ansässigen Unternehmers (§ 13b Absatz 2 Nummer 1 und 5 Buchstabe a UStG) (Bemessungsgrundlage)', None),
    71: ('Andere Leistungen eines im Ausland ansässigen Unternehmers (§ 13b Absatz 2 Nummer 1 und 5 Buchstabe a UStG) (Steuer)', None),
    72: ('Vorsteuerabzug für innergemeinschaftliche Lieferungen neuer Fahrzeuge außerhalb eines Unternehmens (§ 2a UStG) sowie von Kleinunternehmern im Sinne des § 19 Absatz 1 UStG (§ 15 Absatz 4a UStG)', None),
    73: ('Übrige steuerpflichtige Umsätze, für die der Leistungsempfänger die Steuer nach § 13b Absatz 5 UStG schuldet', None),
    74: ('Vorsteuerbeträge aus dem innergemeinschaftlichen Erwerb von Gegenständen (§ 15 Absatz 1 Satz 1 Nummer 3 UStG)', None),
    75: ('Entstandene Einfuhrumsatzsteuer (§ 15 Absatz 1 Satz 1 Nummer 2 UStG)', None),
    76: ('Vorsteuerbeträge, die nach allgemeinen Durchschnittssätzen berechnet sind (§§ 23 und 23a UStG)', None),
    77: ('Berichtigung des Vorsteuerabzugs (§ 15a UStG)', None),
    78: ('Steuer infolge Wechsel der Besteuerungsform sowie Nachsteuer auf versteuerte Anzahlungen und ähnlichem wegen Steuersatzänderung', None),
    79: ('Vorsteuerbeträge aus Rechnungen von anderen Unternehmern (§ 15 Absatz 1 Satz 1 Nummer 1 UStG),  aus Leistungen im Sinne des § 13a Absatz 1 Nummer 6 UStG (§ 15 Absatz 1 Satz 1 Nummer 5 UStG) und aus innergemeinschaftlichen Dreiecksgeschäften (§ 25b Absatz 5 UStG)', None),
    80: ('Vorsteuerbeträge aus Leistungen im Sinne des § 13b UStG (§ 15 Absatz 1 Satz 1 Nummer 4 UStG)', None),
    81: ('Steuerpflichtige Umsätze, für die der Leistungsempfänger die Steuer nach § 13b Absatz 5 Satz 1 in Verbindung mit Absatz 2 Nummer 10 UStG schuldet', None),
    82: ('In Rechnungen unrichtig oder unberechtigt ausgewiesene Steuerbeträge (§ 14c UStG) sowie Steuerbeträge, die nach § 6a Absatz 4 Satz 2, § 17 Absatz 1 Satz 6, § 25b Absatz 2 UStG oder von einem Auslagerer oder Lagerhalter nach § 13a Absatz 1 Nummer 6 UStG geschuldet werden', None),
    83: ('Lieferungen sicherungsübereigneter Gegenstände und Umsätze, die unter das GrEStG fallen (§ 13b Absatz 2 Nummer 2 und 3 UStG) (Bemessungsgrundlage)', None),
    84: ('Lieferungen sicherungsübereigneter Gegenstände und Umsätze, die unter das GrEStG fallen (§ 13b Absatz 2 Nummer 2 und 3 UStG) (Steuer)', None),
    85: ('Umsätze, für die eine Steuer nach § 24 UStG zu entrichten ist (Sägewerkserzeugnisse, Getränke und alkoholische Flüssigkeiten, zum Beispiel Wein) (Bemessungsgrundlage)', None),
    86: ('Lieferungen land- und forstwirtschaftlicher Betriebe nach § 24 UStG an Abnehmer mit Umsatzsteuer-Identifikationsnummer', None),
    87: ('Lieferungen von Mobilfunkgeräten, Tablet-Computern, Spielekonsolen und integrierten Schaltkreisen (§ 13b Absatz 2 Nummer 10 UStG) (Bemessungsgrundlage)', None),
    88: ('Lieferungen von Mobilfunkgeräten, Tablet-Computern, Spielekonsolen und integrierten Schaltkreisen (§ 13b Absatz 2 Nummer 10 UStG) (Steuer)', None),
    89: ('Umsätze, für die eine Steuer nach § 24 UStG zu entrichten ist (Sägewerkserzeugnisse, Getränke und alkoholische Flüssigkeiten, zum Beispiel Wein) (Steuer)', None),
    90: ('zum Steuersatz von 19 Prozent', None),
    91: ('Verbleibende Umsatzsteuer-Vorauszahlung beziehungsweise verbleibender Überschuss', None),
    92: ('Andere Leistungen (§ 13b Absatz 2 Nummer 4, 5 Buchstabe b, Nummer 6 bis 9 und 11 UStG) (Bemessungsgrundlage)', None),
    93: ('Andere Leistungen (§ 13b Absatz 2 Nummer 4, 5 Buchstabe b, Nummer 6 bis 9 und 11 UStG) (Steuer)', None),
    94: ('zum Steuersatz von 7 Prozent', None),
    95: ('zum Steuersatz von 19 Prozent', None),
    96: ('Erwerbe nach §§ 4b und 25c UStG', None),
    97: ('zum Steuersatz von 7 Prozent', None),
    98: ('neuer Fahrzeuge (§ 1b Absatz 2 und 3 UStG) von Lieferern ohne Umsatzsteuer-Identifikationsnummer. zum allgemeinen Steuersatz (Bemessungsgrundlage)', None),
    99: ('zu anderen Steuersätzen (Bemessungsgrundlage)', None),
    100: ('neuer Fahrzeuge (§ 1b Absatz 2 und 3 UStG) von Lieferern ohne Umsatzsteuer-Identifikationsnummer zum allgemeinen Steuersatz (Steuer)', None),
    101: ('zu anderen Steuersätzen (Steuer)', None),
    102: ('Jahr', None),
    103: ('Steuernummer', None),
    105: ('Jahr', None),
    106: ('Steuernummer', None),
    108: ('Berichtigte Anmeldung', None),
    109: ('Das SEPA-Lastschriftmandat wird ausnahmsweise (zum Beispiel wegen Verrechnungswünschen) für diesen Voranmeldungszeitraum widerrufen (falls ja, bitte eine "1" eintragen). Ein gegebenenfalls verbleibender Restbetrag ist gesondert zu entrichten.', 'Das SEPA-Lastschriftmandat wird ausnahmsweise (zum Beispiel wegen Verrechnungswünschen) für diesen Voranmeldungszeitraum widerrufen. Ein gegebenenfalls verbleibender Restbetrag ist gesondert zu entrichten.'),
    110: ('Verrechnung des Erstattungsbetrags erwünscht / Erstattungsbetrag ist abgetreten (falls ja, bitte eine "1" eintragen).', 'Verrechnung des Erstattungsbetrags erwünscht / Erstattungsbetrag ist abgetreten.'),
    111: ('Summe der verbleibenden Umsatzsteuer-Vorauszahlungen zuzüglich der angerechneten Sondervorauszahlung für das Kalenderjahr 2015; davon 1/11 = Sondervorauszahlung 2016', 'Davon 1/11 = Sondervorauszahlung 2016'),
}

# Schema nodes in schema order: kind, element or container path, field numbers.
SCHEMA = [
    ("V", "/Anmeldungssteuern", []),
    ("X", "/Anmeldungssteuern/@version", []),
    ("X", "/Anmeldungssteuern/@art", []),
    ("K", "/Anmeldungssteuern/DatenLieferant", []),
    ("F", None, list(range(1, 7))),
    ("F", None, [0]),
    ("K", "/Anmeldungssteuern/Steuerfall", []),
    ("K", "/Anmeldungssteuern/Steuerfall/Berater", []),
    ("F", None, list(range(7, 26))),
    ("K", "/Anmeldungssteuern/Steuerfall/Mandant", []),
    ("F", None, list(range(26, 30))),
    ("K", "/Anmeldungssteuern/Steuerfall/Unternehmer", []),
    ("F", None, list(range(30, 49))),
    ("K", "/Anmeldungssteuern/Steuerfall/Pemoxbogen", []),
    ("F", None, list(range(49, 102))),
    ("K", "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung", []),
    ("F", None, list(range(102, 105))),
    ("K", "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung", []),
    ("F", None, list(range(105, 112))),
]

KOPF = """// Generated by tools/tabellen_erzeugen.py from its rows; edit the rows, not this file.
"""


def c_text(text):
    """A C++ string literal of the text in ISO-8859-15."""
    aus = ['"']
    for b in text.encode("iso-8859-15"):
        if b == 0x22 or b == 0x5C:
            aus.append("\\" + chr(b))
        elif b < 0x20 or b > 0x7E or b == 0x3F:
            # '?' too, so that no trigraph can form
            aus.append("\\%03o" % b)
        else:
            aus.append(chr(b))
    aus.append('"')
    return "".join(aus)


def c_bool(b):
    return "true" if b else "false"


def pfad(feld):
    return "/Anmeldungssteuern/" + feld[2]


def string_vorgabe(feld):
    m = re.fullmatch(r"S (\d+)\.\.(\d+)(?: (P\d))?", feld[4])
    if not m:
        raise ValueError("Stringformat %r" % feld[4])
    minimum, maximum = int(m.group(1)), int(m.group(2))
    pruef_min, pruef_max = STRING_PRUEFLAENGEN.get(feld[1], (-1, maximum))
    muster, fehlertext = MUSTER[m.group(3)] if m.group(3) else ("", "")
    return "const FormatVorgabeString S_%s = {%d, %d, %d, %d, %s, %s, false, false};" % (
        feld[1], pruef_min, pruef_max, minimum, maximum, c_text(muster), c_text(fehlertext))


def vorgabe_name(feld):
    return "S_" + feld[1] if feld[3] == 1 else feld[4]


def pruefe():
    for i, feld in enumerate(FELDER):
        if feld[0] != i:
            raise ValueError("Feld %d steht an Stelle %d" % (feld[0], i))
    for art in ("UniqueName", "Pfad"):
        werte = [f[1] if art == "UniqueName" else f[2] for f in FELDER]
        if len(set(werte)) != len(werte):
            raise ValueError("%s nicht eindeutig" % art)
    knoten = sum(max(1, len(n)) for _, _, n in SCHEMA)
    if sorted(n for _, _, ns in SCHEMA for n in ns) != list(range(len(FELDER))):
        raise ValueError("Schemaknoten decken die Felder nicht genau einmal ab")
    return knoten


def tabellen():
    z = [KOPF, '#include "FormularTabellen.h"\n', "#include <cstdint>\n",
         '#include "rules_checks/FormatVorgaben.h"', '#include "rules_meta/MetaTabellen.h"\n',
         "namespace quba_pemox_2016 {\n", "using namespace tarvelrules_33_0;\n",
         "namespace {\n", "const int32_t JEDE_INSTANZ[] = {0};\n"]
    for name, (fmt, ab1900, teil) in DATUM.items():
        z.append("const FormatVorgabeDatum %s = {%s, %s, %d};" % (name, c_text(fmt), c_bool(ab1900), teil))
    for name, (mn, mx, typ) in VORDEFINIERT.items():
        z.append("const FormatVorgabeVordefiniert %s = {%d, %d, %s};" % (name, mn, mx, c_text(typ)))
    for name, wert in JA.items():
        z.append("const FormatVorgabeJa %s = {%s};" % (name, c_text(wert)))
    for name, w in ZAHL.items():
        z.append("const FormatVorgabeZahl %s = {%s, %s, %s, %d, %d, %d, %d, %d, %d, %d, %d, %s, %s};" % (
            name, c_bool(w[0]), c_bool(w[1]), c_bool(w[2]), *w[3:11], c_text(w[11]), c_text(w[12])))
    for name, (fehlertext, werte) in ENUMERATION.items():
        z.append("\nconst char* const %s_WERTE[] = {" % name)
        z.extend("    %s," % c_text(w) for w, _ in werte)
        z.append("    nullptr};")
        z.append("const char* const %s_OBERFLAECHENWERTE[] = {" % name)
        z.extend("    %s," % c_text(t) for _, t in werte)
        z.append("    nullptr};")
        z.append("const FormatVorgabeEnumeration %s = {\n    %s,\n    %s_WERTE, %s_OBERFLAECHENWERTE, nullptr, nullptr};"
                 % (name, c_text(fehlertext), name, name))
    z.append("\n// One descriptor per string field.")
    z.extend(string_vorgabe(f) for f in FELDER if f[3] == 1)
    z.append("\n}  // namespace\n")
    z.append("// number, printed-form and mandatory lists, unique name, path, maximum line, mandatory,")
    z.append("// format, format and special-print marks, inserted mark, first page, line, global, transient,")
    z.append("// Kennzahl and subject-area lists, print and user-interface labels")
    z.append("const MetaFeldDefinition feldDefinitionen[] = {")
    for f in FELDER:
        nr, name, _, typ, _, pflicht, eingefuegt, zeile, kz = f
        druck, oberflaeche = LABELS.get(nr, ("", None))
        if oberflaeche is None:
            oberflaeche = druck
        liste = "1, JEDE_INSTANZ, 1, JEDE_INSTANZ" if pflicht else "0, nullptr, 0, nullptr"
        z.append("    {%d, %s, %s, %s, 1, %s, %d, &%s, \"\", \"\", %s, false, %s, false, false, %s, %s,\n     %s,\n     %s},"
                 % (nr, liste, c_text(name), c_text(pfad(f)), c_bool(pflicht), typ, vorgabe_name(f),
                    c_text(eingefuegt), c_text(zeile), c_text(kz), c_text("1,1,11" if kz else ""),
                    c_text(druck), c_text(oberflaeche)))
    z.append("    {0, 0, nullptr, 0, nullptr, nullptr, nullptr, 0, false, 9, nullptr, nullptr, nullptr, nullptr, false,")
    z.append("     nullptr, false, false, nullptr, nullptr, nullptr, nullptr},")
    z.append("};\n")
    z.append("const MetaFeldDefinition* const feldTabellen[] = {feldDefinitionen, nullptr};\n")
    z.append("// The form's rules exist as code only.")
    z.append("const MetaRegelDefinition regelDefinitionen[] = {{nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr, nullptr}};\n")
    z.append("const MetaRegelDefinition* const regelTabellen[] = {regelDefinitionen, nullptr};\n")
    z.append("const MetaContainerDefinition containerDefinitionen[] = {")
    for p, mx, idx, usb, usbfeld, flag in CONTAINER:
        z.append("    {%s, %d, %s, %d, %s, %s}," % (c_text(p), mx, c_text(idx), usb, c_text(usbfeld), c_bool(flag)))
    z.append("    {nullptr, -1, nullptr, -1, nullptr, false},")
    z.append("};\n")
    z.append("}  // namespace quba_pemox_2016")
    return "\n".join(z) + "\n"


def qualifiziert(pfad_text):
    return "".join("/{}:" + schritt for schritt in pfad_text.split("/")[1:])


def schema():
    z = [KOPF, '#include "SchemaKnoten.h"\n', "namespace quba_pemox_2016 {\n",
         "std::vector<tarvelrules_33_0::XmlSchemaKnoten> initSchemaKnoten() {",
         "    std::vector<tarvelrules_33_0::XmlSchemaKnoten> knoten;",
         "    knoten.reserve(%d);" % pruefe(),
         "    // id, qualified path, kind, form-sheet name, context path, field path, repetition index, number"]
    nr = 0
    for art, p, felder in SCHEMA:
        if art == "F":
            for f in felder:
                z.append("    knoten.emplace_back(%d, %s, 'F', \"\", \"\", %s, false, 1);"
                         % (nr, c_text(qualifiziert(pfad(FELDER[f]))), c_text(pfad(FELDER[f]))))
                nr += 1
            continue
        vordruck = p.split("/")[-1] if art == "V" else ""
        kontext = p if art == "K" else ""
        z.append("    knoten.emplace_back(%d, %s, '%s', %s, %s, \"\", false, 1);"
                 % (nr, c_text(qualifiziert(p)), art, c_text(vordruck), c_text(kontext)))
        nr += 1
    z.append("    return knoten;")
    z.append("}\n")
    z.append("}  // namespace quba_pemox_2016")
    return "\n".join(z) + "\n"


def main():
    ziel = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    pruefe()
    for datei, inhalt in (("FormularTabellen.cpp", tabellen()), ("SchemaKnotenTabelle.cpp", schema())):
        with open(os.path.join(ziel, datei), "w", encoding="ascii", newline="\n") as f:
            f.write(inhalt)


if __name__ == "__main__":
    main()
