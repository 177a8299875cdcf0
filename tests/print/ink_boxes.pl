#!/usr/bin/perl
# Prints the page size of a binary PPM (P6) and the bounding box of each kind of ink on it:
#
#   size WIDTH HEIGHT
#   red LEFT TOP RIGHT BOTTOM      (inclusive pixel columns and rows; "red none" when there is none)
#   blue ...
#   black ...
#
# Anti-aliased edges of a rasterised PDF are neither colour nor black, so a box can come out a
# pixel smaller there; the checks allow for that.
use strict;
use warnings;

my ($path) = @ARGV;
die "usage: ink_boxes.pl FILE.ppm\n" unless defined $path;
open(my $in, '<:raw', $path) or die "cannot read $path: $!\n";
my $data = do { local $/; <$in> };
close $in;
$data =~ s/\AP6\s+(\d+)\s+(\d+)\s+255\s//
    or die "$path is not a binary PPM with 8-bit samples\n";
my ($width, $height) = ($1, $2);
die "$path holds fewer pixels than it says\n" if length($data) < $width * $height * 3;

my %box = map { $_ => [$width, $height, -1, -1] } qw(red blue black);
for my $y (0 .. $height - 1) {
    my @row = unpack('C*', substr($data, $y * $width * 3, $width * 3));
    for my $x (0 .. $width - 1) {
        my ($r, $g, $b) = @row[$x * 3 .. $x * 3 + 2];
        my $ink = $r > 160 && $g < 100 && $b < 100 ? 'red'
                : $b > 160 && $r < 100 && $g < 100 ? 'blue'
                : $r < 100 && $g < 100 && $b < 100 ? 'black'
                : next;
        my $box = $box{$ink};
        $box->[0] = $x if $x < $box->[0];
        $box->[1] = $y if $y < $box->[1];
        $box->[2] = $x if $x > $box->[2];
        $box->[3] = $y if $y > $box->[3];
    }
}
print "size $width $height\n";
for my $ink (qw(red blue black)) {
    my $box = $box{$ink};
    print $box->[2] < 0 ? "$ink none\n" : "$ink @$box\n";
}
