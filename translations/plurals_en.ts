<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>datelark::ui::EventDialog</name>
    <message numerus="yes">
        <source>%n days from %1 end after %2, the last day a calendar can hold.</source>
        <translation>
            <numerusform>%n day from %1 ends after %2, the last day a calendar can hold.</numerusform>
            <numerusform>%n days from %1 end after %2, the last day a calendar can hold.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>datelark::ui::EventsPage</name>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>datelark::ui::RemoteServerDialog</name>
    <message numerus="yes">
        <source>Sent %n file(s), %1 unchanged</source>
        <comment>upload summary</comment>
        <translation>
            <numerusform>Sent %n file, %1 unchanged</numerusform>
            <numerusform>Sent %n files, %1 unchanged</numerusform>
        </translation>
    </message>
</context>
</TS>
