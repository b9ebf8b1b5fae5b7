<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A French table that lacks most keys, for the lookup's fallback test. -->
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>L10n</name>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
</context>
</TS>
