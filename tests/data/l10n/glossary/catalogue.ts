<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Fixture</name>
    <message>
        <source>Pass %1</source>
        <translation>Ronda %1</translation>
    </message>
    <message>
        <source>The ronda of the English source is not read</source>
        <translation>La vuelta</translation>
    </message>
    <message numerus="yes">
        <source>%n passes</source>
        <translation>
            <numerusform>%n vuelta</numerusform>
            <numerusform>%n rondas</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Dirección:</translation>
    </message>
    <message>
        <source>Gone from the sources</source>
        <translation type="vanished">Otra ronda</translation>
    </message>
    <message>
        <source>The record of your answers</source>
        <translation>El registro de
sus respuestas, no el registro de
respuestas</translation>
    </message>
    <message>
        <source>Record 3</source>
        <translation>El registro 3, una rondalla</translation>
    </message>
</context>
</TS>
