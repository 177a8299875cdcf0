#!/usr/bin/perl
# Two checks of what a PDF carries, for check_printed_pdf.sh:
#
#   printed_text.pl has-text PDF_TEXT TEXT      exit 0 when the text (UTF-8) is in the PDF's text
#   printed_text.pl dark-pixels PGM L T R B     prints how many pixels of the box are dark
#
# PDF_TEXT is what pdftotext made of the PDF. Both texts are compared in NFKC, which turns the
# Arabic presentation forms the PostScript driver draws with back into letters, and without the
# directional marks pdftotext puts around right-to-left lines. PGM is a page rasterised with
# pdftoppm -gray; the box is in its pixels, inclusive.
use strict;
use warnings;
use Unicode::Normalize qw(NFKC);

sub comparable {
    my ($text) = @_;
    $text = NFKC($text);
    $text =~ s/[\x{200E}\x{200F}\x{202A}-\x{202E}]//g;
    return $text;
}

my $mode = shift @ARGV // '';
if ($mode eq 'has-text' && @ARGV == 2) {
    my ($path, $want) = @ARGV;
    open(my $in, '<:encoding(UTF-8)', $path) or die "cannot read $path: $!\n";
    my $text = do { local $/; <$in> };
    close $in;
    utf8::decode($want) or die "the text is not UTF-8\n";
    exit(index(comparable($text), comparable($want)) >= 0 ? 0 : 1);
}
if ($mode eq 'dark-pixels' && @ARGV == 5) {
    my ($path, $left, $top, $right, $bottom) = @ARGV;
    open(my $in, '<:raw', $path) or die "cannot read $path: $!\n";
    my $data = do { local $/; <$in> };
    close $in;
    $data =~ s/\AP5\s+(\d+)\s+(\d+)\s+255\s//
        or die "$path is not a binary PGM with 8-bit samples\n";
    my ($width, $height) = ($1, $2);
    die "$path holds fewer pixels than it says\n" if length($data) < $width * $height;
    my $dark = 0;
    for my $y (($top < 0 ? 0 : $top) .. ($bottom >= $height ? $height - 1 : $bottom)) {
        for my $x (($left < 0 ? 0 : $left) .. ($right >= $width ? $width - 1 : $right)) {
            $dark++ if ord(substr($data, $y * $width + $x, 1)) < 128;
        }
    }
    print "$dark\n";
    exit 0;
}
die "usage: printed_text.pl has-text PDF_TEXT TEXT | dark-pixels PGM L T R B\n";
